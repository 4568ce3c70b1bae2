#pragma once
// Watches one window and tells, after each user action, whether the window
// still shows what a user relies on: normalised fields, results and sentences
// that match the fields, a message for each recalculation of an invalid input,
// an error report for each one that overflows, a title with one version suffix.
//
// It listens to the same signals that start a recalculation, after the window
// has handled them, to know how many recalculations ran and in which state.

#include "soak/action.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <array>
#include <optional>
#include <string>
#include <vector>

class RecordingReporter;
class TFormTavreloCalculator;

namespace soak {

struct Violation {
    std::string invariant;  // which promise broke; shrinking keeps to the same one
    std::string detail;
};

class InvariantChecker : public QObject {
public:
    // All three must outlive the checker.
    InvariantChecker(TFormTavreloCalculator& window, const RecordingReporter& reporter,
                     const std::vector<QUrl>& opened);

    // After action was performed; the caller then clears the recorders and calls
    // startAction before the next one.
    std::optional<Violation> check(const Action& action) const;
    void startAction();

private:
    void recalculated(int runs);
    void languageClicked();

    std::optional<Violation> checkFields() const;
    std::optional<Violation> checkLanguage() const;
    std::optional<Violation> checkResults() const;
    std::optional<Violation> checkReports() const;
    std::optional<Violation> checkClickEffects(const Action& action) const;

    TFormTavreloCalculator& window_;
    const RecordingReporter& reporter_;
    const std::vector<QUrl>& opened_;

    std::array<QString, 3> captions_;  // what the result group boxes should read
    std::vector<QString> messages_;    // expected during the current action
    std::vector<QString> errors_;
};

}  // namespace soak
