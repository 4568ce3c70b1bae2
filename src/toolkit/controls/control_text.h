#pragma once
// Writing a control's text, as the recalculation and the language switch do.
// A write compares exactly first and changes nothing when the text is the
// same: Qt's own setter would still move an edit's caret to the end, drop its
// selection and clear its undo history while the user works in it, and a
// caption written again would be measured and told again. A different text
// raises an edit's textChanged exactly once, synchronously, inside the write:
// the recalculation depends on that, as its own write-backs recalculate at
// once.

#include <QString>

class QGroupBox;
class QLineEdit;
class QWidget;

namespace tavrelo {

class CaptionLabel;

void writeText(QLineEdit* edit, const QString& text);
void writeText(CaptionLabel* label, const QString& caption);
void writeText(QGroupBox* box, const QString& caption);
void writeWindowCaption(QWidget* window, const QString& caption);

}  // namespace tavrelo
