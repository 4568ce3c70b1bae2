#include "toolkit/bounded_undo_edit.h"

#include <algorithm>

namespace tavrelo {

BoundedUndoEdit::BoundedUndoEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &BoundedUndoEdit::countChange);
}

// Every change by the user is one contiguous replacement, and the edit records
// one undo step per character it removes or inserts, plus at most one
// separator between steps. A write by the program has cleared the history.
void BoundedUndoEdit::countChange(const QString& text) {
    if (!isUndoAvailable() && !isRedoAvailable()) {
        records_ = 0;
        lastText_ = text;
        return;
    }
    const qsizetype shorter = std::min(text.size(), lastText_.size());
    qsizetype prefix = 0;
    while (prefix < shorter && text[prefix] == lastText_[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && text[text.size() - 1 - suffix] == lastText_[lastText_.size() - 1 - suffix])
        ++suffix;
    const qsizetype removed = lastText_.size() - prefix - suffix;
    const qsizetype inserted = text.size() - prefix - suffix;
    records_ = static_cast<int>(std::min<qsizetype>(records_ + removed + inserted + 1, kUndoRecordLimit + 1));
    lastText_ = text;
}

// Not inside the change itself: the edit is still working on its text then.
bool BoundedUndoEdit::event(QEvent* event) {
    const bool handled = QLineEdit::event(event);
    if (records_ > kUndoRecordLimit)
        startHistoryAfresh();
    return handled;
}

void BoundedUndoEdit::startHistoryAfresh() {
    records_ = 0;  // first: rewriting the text sends this edit events of its own
    const int cursor = cursorPosition();
    const int selectionFrom = selectionStart();
    const int selectionLength = static_cast<int>(selectedText().size());

    setText(text());  // the same text: no change is raised, the history is cleared

    if (selectionLength == 0)
        setCursorPosition(cursor);
    else if (cursor == selectionFrom)  // selected backwards: the cursor stays at its start
        setSelection(selectionFrom + selectionLength, -selectionLength);
    else
        setSelection(selectionFrom, selectionLength);
}

}  // namespace tavrelo
