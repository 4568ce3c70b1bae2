#pragma once
// A result label as assistive technology sees it: a focusable text whose name
// says what the result is (the label's accessible name, set in the interface's
// language), whose text and value are the caption it shows, whose description
// is the sentence of its group box, and whose press action copies it exactly as
// a click does. The press action is described by the label's hint.

#include "toolkit/accessibility/accessible_clickable_label.h"

namespace tavrelo {

class ResultLabel;

class AccessibleResultLabel : public AccessibleClickableLabel, public QAccessibleTextInterface {
public:
    explicit AccessibleResultLabel(ResultLabel* label);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

    QString localizedActionDescription(const QString& action) const override;

    // The caption read as a text that cannot be selected or edited.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
};

}  // namespace tavrelo
