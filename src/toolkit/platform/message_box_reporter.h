#pragma once
// The application's reporter: modal message boxes captioned with the
// application title.

#include "toolkit/controls/reporter.h"

namespace tavrelo {

class MessageBoxReporter : public Reporter {
public:
    void showMessage(const QString& text) override;
    void showError(const QString& text) override;
};

}  // namespace tavrelo
