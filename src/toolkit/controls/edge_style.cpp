#include "toolkit/controls/edge_style.h"

#include "toolkit/controls/desktop_contrast.h"
#include "toolkit/controls/readable_colour.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace tavrelo {

EdgeStyle::EdgeStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

bool EdgeStyle::outlines() const {
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 &&
           !desktopAsksForHighContrast();
}

void EdgeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    if (element == PE_FrameLineEdit && outlines()) {
        drawLineEditFrame(*option, painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_IndicatorCheckBox && outlines())
        outline(*option, painter);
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

void EdgeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox && outlines())
        outline(*option, painter);
}

// The outline is four sides of whole screen pixels inside the box, as wide
// as the scale's whole part. At a fractional scale the box's edge falls
// inside a screen pixel, which the control's neighbour may own, and a side
// one logical pixel wide covers no screen pixel whole: filled as it was, it
// was lost or smeared into a grey of less than 3:1.
void EdgeStyle::outline(const QStyleOption& option, QPainter* painter) {
    const QTransform toScreen = painter->deviceTransform();
    const QRectF onScreen = toScreen.mapRect(QRectF(option.rect));
    const QRect inside(QPoint(int(std::ceil(onScreen.left())), int(std::ceil(onScreen.top()))),
                       QPoint(int(std::floor(onScreen.right())) - 1, int(std::floor(onScreen.bottom())) - 1));
    const int width = std::max(1, int(toScreen.m11()));
    const QColor edge = edgeOn(option.palette);
    painter->save();
    painter->setWorldTransform(toScreen.inverted() * painter->worldTransform());
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(QRect(inside.left(), inside.top(), inside.width(), width), edge);
    painter->fillRect(QRect(inside.left(), inside.bottom() - width + 1, inside.width(), width), edge);
    painter->fillRect(QRect(inside.left(), inside.top() + width, width, inside.height() - 2 * width), edge);
    painter->fillRect(QRect(inside.right() - width + 1, inside.top() + width, width, inside.height() - 2 * width), edge);
    painter->restore();
}

}  // namespace tavrelo
