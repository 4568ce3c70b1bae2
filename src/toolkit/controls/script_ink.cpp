#include "toolkit/controls/script_ink.h"

#include <QRawFont>
#include <QPaintDevice>

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

namespace tavrelo {

namespace {

// Every letter of both alphabets but the capitals with accents (Й, Ё), which
// no caption or sentence of the window has; the digits and the signs of its
// numbers and captions.
const QString& scriptsWritten() {
    static const QString letters = QString::fromUtf8(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789%#.,:;!?&-+()"
        "АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    return letters;
}

}  // namespace

// A group box asks at every keystroke, for each of its parts, and each answer
// takes the boxes of some 140 glyphs from the font: the last few answers are
// kept. A widget's font is one shared font, whose copies compare at once.
ScriptInk scriptInk(const QFont& font, const QPaintDevice* device) {
    struct Answer {
        QFont font;
        qreal scale;
        ScriptInk ink;
    };
    static std::array<std::optional<Answer>, 4> answers;
    static std::size_t oldest = 0;
    const qreal scale = device->devicePixelRatioF();
    for (const auto& answer : answers)
        if (answer && answer->scale == scale && answer->font == font)
            return answer->ink;
    // Unhinted: hinting rounds the glyphs' reach by a pixel one way or the
    // other from one FreeType to the next, and the frames would move with it.
    QFont outlines(font, device);
    outlines.setHintingPreference(QFont::PreferNoHinting);
    const QRawFont glyphs = QRawFont::fromFont(outlines);
    QRectF reach;
    for (const quint32 glyph : glyphs.glyphIndexesForString(scriptsWritten()))
        reach |= glyphs.boundingRect(glyph);
    const ScriptInk ink{static_cast<int>(std::ceil(-reach.top())), static_cast<int>(std::ceil(reach.bottom()))};
    answers[oldest] = Answer{font, scale, ink};
    oldest = (oldest + 1) % answers.size();
    return ink;
}

}  // namespace tavrelo
