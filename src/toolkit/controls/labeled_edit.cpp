#include "toolkit/controls/labeled_edit.h"

#include <QAccessible>
#include <QFocusEvent>

namespace tavrelo {

namespace {
constexpr int labelSpacing = 3;
}

LabeledEdit::LabeledEdit(QWidget* parent) : BoundedUndoEdit(parent), label_(new CaptionLabel(parent)) {
    label_->setBuddy(this);
    connect(label_, &CaptionLabel::fitted, this, &LabeledEdit::followCaption);
}

void LabeledEdit::moveEvent(QMoveEvent* event) {
    BoundedUndoEdit::moveEvent(event);
    placeLabel();
}

// Taking the focus by Tab, the edit selects its text and moves its caret, and
// tells assistive technology so, before Qt tells it of the focus. A screen
// reader then takes the caret's news for the focus and reads the caret's place
// alone: the field's label and text go unsaid, or the selection is said twice.
// Under assistive technology the edit therefore takes the focus a moment later,
// once Qt has told of it; by the time the screen reader asks, the text is
// selected, and it reads the field whole, once.
void LabeledEdit::focusInEvent(QFocusEvent* event) {
    if (!QAccessible::isActive()) {
        BoundedUndoEdit::focusInEvent(event);
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, reason = event->reason()] {
            if (!hasFocus())
                return;
            QFocusEvent late(QEvent::FocusIn, reason);
            BoundedUndoEdit::focusInEvent(&late);
        },
        Qt::QueuedConnection);
}

void LabeledEdit::followCaption() {
    setAccessibleName(label_->text());
    placeLabel();
}

void LabeledEdit::placeLabel() {
    label_->move(x(), y() - label_->height() - labelSpacing);
}

}  // namespace tavrelo
