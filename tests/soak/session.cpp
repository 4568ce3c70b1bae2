#include "soak/session.h"

#include "soak/user.h"

#include <QCoreApplication>
#include <QTest>

#include <stdexcept>

namespace soak {

Session::Session()
    : window_(reporter_, [this](const QUrl& address) { opened_.push_back(address); }),
      checker_(window_, reporter_, opened_) {
    window_.show();
    window_.activateWindow();
    // Typing goes to the focus, and only an active window has one.
    if (!QTest::qWaitForWindowActive(&window_))
        throw std::runtime_error("the soak window did not become active");
}

std::optional<Violation> Session::perform(const Action& action) {
    checker_.startAction();
    soak::perform(window_, action);
    // Repaint now and then, as the event loop would between keystrokes;
    // painting after every action would cost more than everything else.
    if (++performed_ % 256 == 0)
        QCoreApplication::processEvents();
    auto found = checker_.check(action);
    // The records only serve the check of this one action; keeping them would
    // grow without end over a long run.
    reporter_.messages.clear();
    reporter_.errors.clear();
    opened_.clear();
    return found;
}

std::optional<Violation> replay(const std::vector<Action>& actions) {
    Session session;
    for (const Action& action : actions) {
        if (auto found = session.perform(action))
            return found;
    }
    return std::nullopt;
}

}  // namespace soak
