#pragma once
// Writing a control's text. A write compares exactly first and changes nothing
// when the text is the same: an edit then raises no textChanged, and a
// different text raises it exactly once, synchronously, inside the write. The
// recalculation depends on both: its own write-backs recalculate at once, and
// unchanged fields do not recurse.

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
