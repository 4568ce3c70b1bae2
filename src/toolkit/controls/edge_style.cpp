#include "toolkit/controls/edge_style.h"

#include "toolkit/controls/readable_colour.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace tavrelo {

EdgeStyle::EdgeStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void EdgeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_FrameLineEdit || element == PE_IndicatorCheckBox)
        outline(*option, option->rect, painter);
}

void EdgeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox)
        outline(*option, option->rect, painter);
}

// Fusion's outline is the window's colour darkened by 40%; the same colour
// moved towards black or white until it stands out enough.
void EdgeStyle::outline(const QStyleOption& option, const QRect& box, QPainter* painter) {
    const QColor window = option.palette.color(QPalette::Window);
    const QColor edge = contrastingOn(window.darker(140), window, kEdgeContrast + 0.5);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(edge);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    painter->restore();
}

}  // namespace tavrelo
