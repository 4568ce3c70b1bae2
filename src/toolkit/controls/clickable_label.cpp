#include "toolkit/controls/clickable_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace tavrelo {

ClickableLabel::ClickableLabel(QWidget* parent) : CaptionLabel(parent) {
    setFocusPolicy(Qt::TabFocus);
}

bool ClickableLabel::isClickKey(const QKeyEvent& key) const {
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
}

// QLabel gives itself a text document on taking the focus, for selecting text,
// which these captions do not allow; the document would tell assistive
// technology of the caption again, with blanks for the old text (see
// CaptionLabel::setCaption).
void ClickableLabel::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    if (!isClickKey(*event)) {
        CaptionLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        emit clicked();
}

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

// The frame goes under the caption, which stays as readable as without it.
void ClickableLabel::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        // Only the keyboard or assistive technology focuses this label, so the
        // frame shows even in styles that draw it after keyboard moves alone.
        frame.state |= QStyle::State_KeyboardFocusChange;
        frame.backgroundColor = palette().color(backgroundRole());
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
    CaptionLabel::paintEvent(event);
}

}  // namespace tavrelo
