#pragma once
// A one-line edit whose undo history has a bound. QLineEdit keeps one undo
// record for every character typed, pasted or deleted and never lets one go,
// so a field used all day holds memory without end. Past the bound the history
// starts afresh, once the edit has finished handling the event that crossed it;
// the text, the cursor and the selection stay as they are.

#include "toolkit/controls/parent_font_edit.h"

class QKeyEvent;

namespace tavrelo {

class BoundedUndoEdit : public ParentFontEdit {
    Q_OBJECT

public:
    // Room for undoing a paste of a thousand characters, far longer than any
    // number, and no more.
    static constexpr int kUndoRecordLimit = 1024;

    explicit BoundedUndoEdit(QWidget* parent);

protected:
    bool event(QEvent* event) override;

private:
    bool replacesTooMuchToRecord(const QKeyEvent& key);
    void countChange(const QString& text);
    void startHistoryAfresh();

    QString lastText_;
    int records_ = 0;
};

}  // namespace tavrelo
