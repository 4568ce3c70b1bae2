#pragma once
// Putting a text on the system clipboard as a copied result goes there: the
// clipboard emptied, then holding that text alone as plain Unicode text.
// Throws std::runtime_error when the system refuses, so that the failure is
// reported like any other instead of passing for a copy:
//   "Cannot open clipboard: <the system's text>"   the clipboard is held elsewhere
//   "Out of system resources"                      the text cannot be placed
// Where the system takes no refusal back (X11, Wayland: the clipboard is an
// offer the program keeps), the copy always succeeds.

#include <QString>

class QWidget;

namespace tavrelo {

void putOnClipboard(const QString& text, QWidget& owner);

}  // namespace tavrelo
