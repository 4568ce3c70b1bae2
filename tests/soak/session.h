#pragma once
// One fresh window, shown and active, with its messages and link requests
// recorded and an invariant checker watching it. The soak runs one session;
// every replay while shrinking starts a new one.

#include "soak/action.h"
#include "soak/invariant_checker.h"
#include "window/main_calc.h"
#include "window_fixture.h"

#include <QUrl>

#include <optional>
#include <vector>

namespace soak {

class Session {
public:
    Session();

    // Performs the action and checks the window.
    std::optional<Violation> perform(const Action& action);

    TFormTavreloCalculator& window() { return window_; }

private:
    RecordingReporter reporter_;
    std::vector<QUrl> opened_;
    TFormTavreloCalculator window_;
    InvariantChecker checker_;
    unsigned long performed_ = 0;
};

// The actions on a fresh window; the first violation, if any.
std::optional<Violation> replay(const std::vector<Action>& actions);

}  // namespace soak
