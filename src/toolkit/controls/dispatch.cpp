#include "toolkit/controls/dispatch.h"

#include "toolkit/controls/reporter.h"

#include <exception>

namespace tavrelo {

QString errorReportText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void dispatchEvent(Reporter& reporter, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        reporter.showError(errorReportText(QString::fromUtf8(failure.what())));
    } catch (...) {
        reporter.showError(errorReportText(QStringLiteral("Unknown failure")));
    }
}

}  // namespace tavrelo
