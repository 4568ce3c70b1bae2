#include "toolkit/controls/bounded_undo_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>

namespace tavrelo {

BoundedUndoEdit::BoundedUndoEdit(QWidget* parent) : ParentFontEdit(parent) {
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
    if (event->type() == QEvent::KeyPress && replacesTooMuchToRecord(*static_cast<QKeyEvent*>(event)))
        return true;
    const bool handled = QLineEdit::event(event);
    if (records_ > kUndoRecordLimit)
        startHistoryAfresh();
    return handled;
}

// The history list keeps the room it once needed, so a single edit of tens of
// thousands of characters (a long paste, or typing over one) would hold memory
// for good. Such an edit is made as a write instead: the same text and cursor,
// one change raised, and a history started afresh, as it would be past the
// bound anyway.
bool BoundedUndoEdit::replacesTooMuchToRecord(const QKeyEvent& key) {
    if (isReadOnly())
        return false;
    const bool cut = key.matches(QKeySequence::Cut);
    QString inserted;
    if (key.matches(QKeySequence::Paste))
        inserted = QGuiApplication::clipboard()->text();
    else if (!key.text().isEmpty() && key.text().front().isPrint() && !(key.modifiers() & Qt::ControlModifier))
        inserted = key.text();
    else if (!cut && key.key() != Qt::Key_Backspace && key.key() != Qt::Key_Delete)
        return false;  // neither inserts nor removes the selection
    const qsizetype removed = selectedText().size();
    if (removed == 0 && inserted.isEmpty())
        return false;  // a single character, or nothing at all
    if (removed + inserted.size() <= kUndoRecordLimit)
        return false;

    if (cut)
        QGuiApplication::clipboard()->setText(selectedText());
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    const QString kept = text().remove(from, removed);
    inserted.truncate(std::max<qsizetype>(0, maxLength() - kept.size()));  // as the edit itself fills up
    setText(QString(kept).insert(from, inserted));
    setCursorPosition(from + static_cast<int>(inserted.size()));
    return true;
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
