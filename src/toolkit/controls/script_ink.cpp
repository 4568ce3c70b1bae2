#include "toolkit/controls/script_ink.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>

#include <cmath>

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

// A group box asks at every keystroke, for each of its parts, and shaping the
// alphabets costs more than the rest of its layout: each font's answer is
// kept, for the few fonts a window has.
ScriptInk scriptInk(const QFont& font, const QPaintDevice* device) {
    static QHash<QString, ScriptInk> answers;
    const QString key = font.key() + QLatin1Char('@') + QString::number(device->logicalDpiY()) +
                        QLatin1Char('x') + QString::number(device->devicePixelRatioF());
    if (const auto known = answers.constFind(key); known != answers.constEnd())
        return *known;
    // Unhinted: hinting rounds the glyphs' reach by a pixel one way or the
    // other from one FreeType to the next, and the frames would move with it.
    QFont outlines = font;
    outlines.setHintingPreference(QFont::PreferNoHinting);
    const QRectF ink = QFontMetricsF(outlines, device).tightBoundingRect(scriptsWritten());
    const ScriptInk measured{static_cast<int>(std::ceil(-ink.top())), static_cast<int>(std::ceil(ink.bottom()))};
    answers.insert(key, measured);
    return measured;
}

}  // namespace tavrelo
