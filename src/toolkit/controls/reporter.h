#pragma once
// Where the window's messages and failures go. The application shows them in
// modal boxes; tests put a recorder in its place to read them without a loop.

#include <QString>

namespace tavrelo {

class Reporter {
public:
    virtual ~Reporter() = default;
    // The program's own message, shown exactly as passed, with one OK button.
    virtual void showMessage(const QString& text) = 0;
    // The default report of a failure that escaped an event handler; text is
    // already in its final form (see errorReportText).
    virtual void showError(const QString& text) = 0;
};

}  // namespace tavrelo
