#include "toolkit/clickable_label.h"

#include <QMouseEvent>

namespace tavrelo {

ClickableLabel::ClickableLabel(QWidget* parent) : CaptionLabel(parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// The second press of a double-click must not arm another click: Qt's default
// would treat it as a fresh press and the release after it would click again.
void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace tavrelo
