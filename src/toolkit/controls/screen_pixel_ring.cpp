#include "toolkit/controls/screen_pixel_ring.h"

#include <QMargins>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace tavrelo {

namespace {

// The screen pixels that a line one logical pixel wide along each side of a
// box (on the screen) touches: the ring, from the first pixel the box
// touches, and the width of each side.
struct TouchedSides {
    QRect ring;
    QMargins widths;
};

TouchedSides touchedSides(const QRectF& box, qreal scale) {
    const QRectF within = box.adjusted(scale, scale, -scale, -scale);
    const QRect ring(QPoint(int(std::floor(box.left())), int(std::floor(box.top()))),
                     QPoint(int(std::ceil(box.right())) - 1, int(std::ceil(box.bottom())) - 1));
    const QMargins widths(int(std::ceil(within.left())) - ring.left(), int(std::ceil(within.top())) - ring.top(),
                          ring.right() + 1 - int(std::floor(within.right())),
                          ring.bottom() + 1 - int(std::floor(within.bottom())));
    return {ring, widths};
}

}  // namespace

void fillScreenPixelRing(QPainter& painter, const QRectF& rect, RingPlace place, const QColor& colour) {
    const QTransform toScreen = painter.deviceTransform();
    const QRectF onScreen = toScreen.mapRect(rect);
    QRect ring;
    QMargins sides;
    if (place == RingPlace::Outermost) {
        ring = onScreen.toRect();
        const int width = std::max(1, int(toScreen.m11()));
        sides = QMargins(width, width, width, width);
    } else {
        const TouchedSides touched = touchedSides(onScreen, toScreen.m11());
        ring = touched.ring;
        sides = touched.widths;
    }
    painter.save();
    painter.setWorldTransform(toScreen.inverted() * painter.worldTransform());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), sides.top()), colour);
    painter.fillRect(QRect(ring.left(), ring.bottom() - sides.bottom() + 1, ring.width(), sides.bottom()), colour);
    const int between = ring.height() - sides.top() - sides.bottom();
    painter.fillRect(QRect(ring.left(), ring.top() + sides.top(), sides.left(), between), colour);
    painter.fillRect(QRect(ring.right() - sides.right() + 1, ring.top() + sides.top(), sides.right(), between), colour);
    painter.restore();
}

}  // namespace tavrelo
