#include "toolkit/controls/edge_style.h"

#include "toolkit/controls/desktop_contrast.h"
#include "toolkit/controls/readable_colour.h"
#include "toolkit/controls/screen_pixel_ring.h"

#include <QApplication>
#include <QPainter>
#include <QStringList>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

namespace tavrelo {

namespace {

// The room an outlined field keeps between its outline and its text at
// either end, as Fusion's frame does.
constexpr int kOutlinedFieldMargin = 2;

}  // namespace

EdgeStyle::EdgeStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

bool EdgeStyle::isFusion() const {
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

bool EdgeStyle::outlines() const {
    static const QStringList outlined = {QStringLiteral("fusion"), QStringLiteral("windowsvista"),
                                         QStringLiteral("windows11")};
    return outlined.contains(baseStyle()->name(), Qt::CaseInsensitive) && !desktopAsksForHighContrast();
}

// A style's frame goes round a line of text, its frame width on either side.
// Where the window gives a field less height than that, Breeze draws the
// field flat, without any outline (its frame is 6 pixels wide, and the
// window's fields 27 pixels high for text of 19 to 22): a white box on a
// light grey window, at 1.1:1. Fusion always draws its frame.
bool EdgeStyle::drawsFieldFlat(const QStyleOption& option, const QWidget* widget) const {
    if (isFusion())
        return false;
    const int frame = baseStyle()->pixelMetric(PM_DefaultFrameWidth, &option, widget);
    return option.rect.height() < option.fontMetrics.height() + 2 * frame;
}

// Qt's Windows theme gives check boxes a palette of their own in dark mode,
// whose base is the accent colour, for the windows11 style to fill a checked
// box with; Fusion, the dark look on Windows 10, fills every box with its
// base, and an unchecked box looked checked. Under Fusion a box is filled
// with the base of what it stands on, as the fields beside it are.
void EdgeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    if (element == PE_FrameLineEdit && outlines()) {
        drawLineEditFrame(*option, painter);
        return;
    }
    QStyleOptionButton inParentsBase;
    const auto* box = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element == PE_IndicatorCheckBox && box && isFusion() && widget && widget->parentWidget()) {
        inParentsBase = *box;
        inParentsBase.palette.setBrush(QPalette::Base, widget->parentWidget()->palette().base());
        option = &inParentsBase;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if ((element == PE_IndicatorCheckBox && outlines()) ||
        (element == PE_FrameLineEdit && drawsFieldFlat(*option, widget)))
        outline(*option, painter);
}

QRect EdgeStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    if (element != SE_LineEditContents || !drawsFieldFlat(*option, widget))
        return rect;
    return rect & option->rect.adjusted(kOutlinedFieldMargin, 0, -kOutlinedFieldMargin, 0);
}

// Where a list has less room than its frame and text need, Breeze still
// draws the frame but starts the text at the box's edge, on the frame; the
// text then starts where the style's frame ends, as it does with the room.
QRect EdgeStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                const QWidget* widget) const {
    const QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_ComboBox || subControl != SC_ComboBoxEditField)
        return rect;
    const QRect box = option->rect;
    QRect text = visualRect(option->direction, box, rect);
    if (text.left() > box.left())
        return rect;
    text.setLeft(box.left() + pixelMetric(PM_ComboBoxFrameWidth, option, widget));
    return visualRect(option->direction, box, text);
}

// Fusion's frame of a line edit, drawn without antialiasing, which cost
// more than all the rest of an edit's repaint at every keystroke: the
// outline, its corners rounded inside by a pixel of a lighter shade, a
// faint shadow under the top edge and, with the focus, a soft ring in the
// highlight's colour inside the outline. Translucent lines are filled as
// rectangles: drawn with a pen, each of their pixels would be a span of its
// own, and that many spans Qt blends on its thread pool, a thread switch per
// repaint.
void EdgeStyle::drawLineEditFrame(const QStyleOption& option, QPainter* painter) {
    const QRect inside = option.rect.adjusted(1, 1, -1, -1);
    const int left = inside.left(), top = inside.top(), right = inside.right(), bottom = inside.bottom();
    const bool focused = option.state & State_HasFocus;
    const QColor focusColour = option.palette.color(QPalette::Highlight).darker(125);
    if (focused) {
        QColor ring = focusColour;
        ring.setAlpha(40);
        for (const QRect& side : {QRect(QPoint(left, top), QPoint(right, top)),
                                  QRect(QPoint(left, bottom), QPoint(right, bottom)),
                                  QRect(QPoint(left, top + 1), QPoint(left, bottom - 1)),
                                  QRect(QPoint(right, top + 1), QPoint(right, bottom - 1))})
            painter->fillRect(side, ring);
    }
    // A shadow darkens whatever it falls on, in any palette.
    painter->fillRect(QRect(QPoint(left + 1, top), QPoint(right - 1, top)), QColor(0, 0, 0, 18));
    QColor corner = focused ? focusColour : edgeOn(option.palette);
    corner.setAlphaF(0.4f);
    for (const QPoint& point : {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()})
        painter->fillRect(QRect(point, QSize(1, 1)), corner);
    outline(option, painter);
}

// At a fractional scale Fusion's list lies in a pixmap of whole screen
// pixels, whose frame falls a pixel or two inside the box's edge by how that
// pixmap is rounded; drawn a logical pixel larger all round, within the box,
// the frame lies under the outline.
void EdgeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const {
    if (control != CC_ComboBox || !outlines()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const qreal scale = painter->deviceTransform().m11();
    if (scale == std::floor(scale)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    } else {
        QStyleOptionComboBox larger = *qstyleoption_cast<const QStyleOptionComboBox*>(option);
        larger.rect = option->rect.adjusted(-1, -1, 1, 1);
        painter->save();
        painter->setClipRect(option->rect, Qt::IntersectClip);
        QProxyStyle::drawComplexControl(control, &larger, painter, widget);
        painter->restore();
    }
    outline(*option, painter);
}

// In whole screen pixels inside the box: at 150 % the number field once lost
// its left and top edges to its neighbour's pixels.
void EdgeStyle::outline(const QStyleOption& option, QPainter* painter) {
    fillScreenPixelRing(*painter, QRectF(option.rect), RingPlace::Inside, edgeOn(option.palette));
}

}  // namespace tavrelo
