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
    painter.setBrush(palette().brush(QPalette::Base));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void BandShape::dockToTop() {
    setGeometry(0, 0, parentWidget()->width(), height());
}

}  // namespace tavrelo
