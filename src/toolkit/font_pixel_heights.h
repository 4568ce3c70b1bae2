#pragma once
// Font heights in pixels, as the form's sizes and places are. A form file can
// give a font's face, weight and underline but its size only in points, which
// follow the screen's dots per inch while the controls do not; so the form
// marks each control whose font has its own height with the dynamic property
// "fontPixelHeight", and this gives the control's font that pixel size. The
// controls inside inherit it, as they inherit the rest of the font.

class QWidget;

namespace tavrelo {

void applyFontPixelHeights(QWidget* form);

}  // namespace tavrelo
