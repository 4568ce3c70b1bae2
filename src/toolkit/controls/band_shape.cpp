#include "toolkit/controls/band_shape.h"

#include <QEvent>
#include <QPainter>

namespace tavrelo {

BandShape::BandShape(QWidget* parent) : QWidget(parent) {
    parent->installEventFilter(this);
}

bool BandShape::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        dockToTop();
    return false;
}

void BandShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    // Opaque, whatever the style makes of the base: Qt 6.8's windows11 style
    // gives a white at 70 %, which would let the window's colour through.
    QColor base = palette().color(QPalette::Base);
    base.setAlpha(255);
    painter.setBrush(base);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void BandShape::dockToTop() {
    setGeometry(0, 0, parentWidget()->width(), height());
}

}  // namespace tavrelo
