#pragma once
// A ring of whole screen pixels, drawn at any scale. At a fractional scale a
// box's logical edge falls inside a screen pixel: a line one logical pixel
// wide then covers no screen pixel whole and is smeared into a grey, or lost
// to the neighbour that paints the shared pixel after it. The ring is drawn
// in the screen's own pixels instead.

#include <QColor>
#include <QRectF>

class QPainter;

namespace tavrelo {

enum class RingPlace {
    Inside,     // in every screen pixel that a line one logical pixel wide
                // along the box's sides touches, as a control's frame is
                // drawn: none of that frame shows beside the ring, and the
                // pixels the box covers whole keep it where a neighbour
                // paints over the ones it shares
    Outermost,  // in the outermost pixels of a window's surface, whose size on
                // the screen Qt rounds to whole pixels, each side as wide as
                // the scale's whole part
};

// rect in the painter's logical coordinates.
void fillScreenPixelRing(QPainter& painter, const QRectF& rect, RingPlace place, const QColor& colour);

}  // namespace tavrelo
