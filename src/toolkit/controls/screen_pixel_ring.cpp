#include "toolkit/controls/screen_pixel_ring.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace tavrelo {

void fillScreenPixelRing(QPainter& painter, const QRectF& rect, RingPlace place, const QColor& colour) {
    const QTransform toScreen = painter.deviceTransform();
    const QRectF onScreen = toScreen.mapRect(rect);
    const QRect ring = place == RingPlace::Outermost
                           ? onScreen.toRect()
                           : QRect(QPoint(int(std::ceil(onScreen.left())), int(std::ceil(onScreen.top()))),
                                   QPoint(int(std::floor(onScreen.right())) - 1, int(std::floor(onScreen.bottom())) - 1));
    const int width = std::max(1, int(toScreen.m11()));
    painter.save();
    painter.setWorldTransform(toScreen.inverted() * painter.worldTransform());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), width), colour);
    painter.fillRect(QRect(ring.left(), ring.bottom() - width + 1, ring.width(), width), colour);
    painter.fillRect(QRect(ring.left(), ring.top() + width, width, ring.height() - 2 * width), colour);
    painter.fillRect(QRect(ring.right() - width + 1, ring.top() + width, width, ring.height() - 2 * width), colour);
    painter.restore();
}

}  // namespace tavrelo
