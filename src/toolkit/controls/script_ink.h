#pragma once
// How far the window's texts reach above and below their baseline in a font,
// measured on the glyphs of the scripts the window writes (Latin and Cyrillic
// letters, digits and signs), not on the face's line spacing. Faces differ in
// their line spacing by a quarter of their height, and hardly in their
// glyphs: at 11 pixels, DejaVu Sans spaces its lines by 12.8 pixels and Noto
// Sans by 15.0, for room above capitals where accents stack, which no text
// here has, while the letters of both reach 9 pixels up and 3 down. A box
// placed by the glyphs therefore fits the same in any reasonable sans-serif
// face. The glyphs are measured as their outlines are drawn, before hinting
// rounds them, so that the measure is the same with every FreeType.

#include <QFont>

class QPaintDevice;

namespace tavrelo {

struct ScriptInk {
    int ascent = 0;   // whole pixels above the baseline
    int descent = 0;  // whole pixels below it
    int height() const { return ascent + descent; }
};

// As drawn on device, whose resolution decides how the glyphs are rounded.
ScriptInk scriptInk(const QFont& font, const QPaintDevice* device);

}  // namespace tavrelo
