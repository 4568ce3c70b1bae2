#pragma once
// A one-line edit with an attached caption label. The label is a sibling in the
// edit's parent and stays at the edit's left edge with its bottom 3 pixels above
// the edit's top, after every move of the edit and every change of the caption.
// The label is the edit's buddy, and its caption names the edit, for
// assistive technology.

#include "toolkit/controls/bounded_undo_edit.h"
#include "toolkit/controls/caption_label.h"

namespace tavrelo {

class LabeledEdit : public BoundedUndoEdit {
    Q_OBJECT
    Q_PROPERTY(QString labelCaption READ labelCaption WRITE setLabelCaption)

public:
    // The label belongs to parent, like the edit itself.
    explicit LabeledEdit(QWidget* parent);

    CaptionLabel* EditLabel() const { return label_; }

    QString labelCaption() const { return label_->text(); }
    void setLabelCaption(const QString& caption) { label_->setCaption(caption); }

protected:
    void moveEvent(QMoveEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void followCaption();
    void placeLabel();

    CaptionLabel* label_;
};

}  // namespace tavrelo
