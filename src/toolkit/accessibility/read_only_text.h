#pragma once
// The text interface of a control that shows one line which the user reads
// but neither selects nor edits through assistive technology: a result, the
// chosen item of a drop-down list. The control gives the text it shows, where
// its characters lie and where a reader's caret stands; the text before, at
// and after an offset is Qt's own answer (see text_at_offset.h).

#include <QAccessibleTextInterface>

namespace tavrelo {

class ReadOnlyText : public QAccessibleTextInterface {
public:
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

protected:
    virtual QString shownText() const = 0;
};

}  // namespace tavrelo
