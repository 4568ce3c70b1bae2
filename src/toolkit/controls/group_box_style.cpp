#include "toolkit/controls/group_box_style.h"

#include "toolkit/controls/desktop_contrast.h"
#include "toolkit/controls/readable_colour.h"
#include "toolkit/controls/script_ink.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace tavrelo {

namespace {

// Fusion's look: a line a tenth of the way from the window's colour to its
// text, so that it is faint in a light palette and in a dark one, around an
// inside shaded by a hundredth.
constexpr qreal kLineShare = 0.10;
constexpr qreal kShadeShare = 0.012;
// Free rows above the title's glyphs and between them and the frame; free
// rows and columns between the frame and the box's contents.
constexpr int kAboveTitle = 1;
constexpr int kBelowTitle = 2;
constexpr int kInsideFrame = 2;

// The title's line reaches to the box's right edge, so that no title is
// measured to place it: the three sentences are written anew at every
// keystroke. It starts where a first glyph that reaches left of its advance
// (a J) still shows, and reaches below the title's glyphs where a descent
// rounded down at a fractional scale would end it above them.
QRect titleLine(const QStyleOptionGroupBox& box, const ScriptInk& ink) {
    const QFontMetrics& metrics = box.fontMetrics;
    const int baseline = box.rect.top() + kAboveTitle + ink.ascent;
    const int left = box.rect.left() + std::max(0, -metrics.leftBearing(box.text.front()));
    return QRect(QPoint(left, baseline - metrics.ascent()),
                 QPoint(box.rect.right(), baseline + std::max(metrics.descent(), ink.descent)));
}

QRect frameRect(const QStyleOptionGroupBox& box, const ScriptInk& ink) {
    return box.rect.adjusted(0, kAboveTitle + ink.height() + kBelowTitle, 0, 0);
}

// Whether the painter's repaint reaches the area. A result label's repaint,
// which the box beneath it paints too, leaves the title as it is, and shaping
// the title costs more than the rest of the box.
bool repaints(QPainter& painter, const QRect& area) {
    const QRegion repainted = painter.paintEngine()->systemClip();
    return repainted.isEmpty() || repainted.intersects(painter.deviceTransform().mapRect(area));
}

// Straight edges and a pixel cut off each corner: the same rounded look as
// an antialiased curve. Filled as rectangles, the fastest thing a painter
// draws, since every keystroke redraws three frames. Where the desktop asks
// for high contrast, the line is the palette's text colour round an unshaded
// inside, as Fusion outlines its boxes then.
void drawFrame(QPainter& painter, const QRect& frame, const QPalette& palette, bool highContrast) {
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const QColor line = highContrast ? palette.color(QPalette::Text) : mixed(window, text, kLineShare);
    const int left = frame.left(), top = frame.top(), right = frame.right(), bottom = frame.bottom();
    if (!highContrast)
        painter.fillRect(frame.adjusted(1, 1, -1, -1), mixed(window, text, kShadeShare));
    for (const QRect& edge : {QRect(QPoint(left + 2, top), QPoint(right - 2, top)),
                              QRect(QPoint(left + 2, bottom), QPoint(right - 2, bottom)),
                              QRect(QPoint(left, top + 2), QPoint(left, bottom - 2)),
                              QRect(QPoint(right, top + 2), QPoint(right, bottom - 2)),
                              QRect(left + 1, top + 1, 1, 1), QRect(right - 1, top + 1, 1, 1),
                              QRect(left + 1, bottom - 1, 1, 1), QRect(right - 1, bottom - 1, 1, 1)})
        painter.fillRect(edge, line);
}

}  // namespace

GroupBoxStyle::GroupBoxStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

bool GroupBoxStyle::isFusion() const {
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// What a box has decides its layout only where Qt lays the box out again
// when it changes: its title, its check box, its font and its style.
bool GroupBoxStyle::laysOut(const QStyleOptionGroupBox& box) const {
    return isFusion() && !(box.subControls & SC_GroupBoxCheckBox) && !box.text.isEmpty();
}

QRect GroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                    SubControl subControl, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || !widget || !laysOut(*box))
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const ScriptInk ink = scriptInk(widget->font(), widget);
    switch (subControl) {
    case SC_GroupBoxLabel:
        return titleLine(*box, ink);
    case SC_GroupBoxFrame:
        return frameRect(*box, ink);
    case SC_GroupBoxContents:
        return frameRect(*box, ink).adjusted(kInsideFrame, kInsideFrame, -kInsideFrame, -kInsideFrame);
    default:
        return {};
    }
}

void GroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                       const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || !widget || !laysOut(*box)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const ScriptInk ink = scriptInk(widget->font(), widget);
    drawFrame(*painter, frameRect(*box, ink), box->palette, desktopAsksForHighContrast());
    const QRect title = titleLine(*box, ink);
    if (!repaints(*painter, title))
        return;
    // Drawn unclipped: glyphs may reach a pixel past the title's line.
    int flags = Qt::TextShowMnemonic | Qt::TextDontClip | Qt::AlignTop | int(box->textAlignment & Qt::AlignHorizontal_Mask);
    if (!styleHint(SH_UnderlineShortcut, box, widget))
        flags |= Qt::TextHideMnemonic;
    painter->setPen(box->palette.color(QPalette::WindowText));
    drawItemText(painter, title, flags, box->palette, box->state & State_Enabled, box->text, QPalette::NoRole);
}

}  // namespace tavrelo
