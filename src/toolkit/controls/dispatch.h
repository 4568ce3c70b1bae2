#pragma once
// The one entry point of every event handler. A failure that escapes a handler
// must never unwind through Qt's signal machinery: it is caught here, shown by
// the reporter's error report, and the program goes on with the state the
// handler left. A handler re-entered by its own writes is dispatched again, so
// a failure of the inner level is reported there and the outer level goes on.

#include <QString>

#include <functional>

namespace tavrelo {

class Reporter;

// The failure's message, with a full stop appended when the message is not
// empty and its last character comes after "." in code order.
//   errorReportText("Floating point overflow") -> "Floating point overflow."
//   errorReportText("Done.") -> "Done."     errorReportText("Error!") -> "Error!"
QString errorReportText(const QString& message);

void dispatchEvent(Reporter& reporter, const std::function<void()>& handler);

}  // namespace tavrelo
