#include "toolkit/band_shape.h"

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
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void BandShape::dockToTop() {
    setGeometry(0, 0, parentWidget()->width(), height());
}

}  // namespace tavrelo
