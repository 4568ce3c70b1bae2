#include "toolkit/controls/labeled_edit.h"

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

void LabeledEdit::followCaption() {
    setAccessibleName(label_->text());
    placeLabel();
}

void LabeledEdit::placeLabel() {
    label_->move(x(), y() - label_->height() - labelSpacing);
}

}  // namespace tavrelo
