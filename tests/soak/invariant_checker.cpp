/*
 * Keeps a running model of what the window should show and compares it with the window after an
 * action. Signals from the two fields, the pattern list and the language box reach recalculated,
 * which adds the expected messages and error reports and updates the expected captions; check then
 * reads the widgets and the recorders. Expected results are worked out afresh from the current
 * fields, whereas captions_ carries over from one action to the next. messages_ and errors_ cover
 * a single action, so startAction has to run before the action and check after it.
 */
#include "soak/invariant_checker.h"

#include "expected_links.h"
#include "soak/expected_display.h"
#include "window/main_calc.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace soak {

namespace {

// Quotes text for a report and caps it at 120 UTF-16 units: a paste of 10000 digits comes out as
// its first 120, then "... (10000 characters)".
std::string shown(const QString& text) {
    constexpr qsizetype limit = 120;
    const QString cut = text.size() > limit ? text.left(limit) + "... (" + QString::number(text.size()) + " characters)"
                                            : text;
    return '"' + cut.toStdString() + '"';
}

// Code 32 is the space and everything below it is a control character, including tab, newline and
// NUL. The empty test comes first because front() and back() need at least one character.
bool hasEdgeBlankOrControl(const QString& text) {
    return !text.isEmpty() && (text.front().unicode() <= 32 || text.back().unicode() <= 32);
}

std::optional<Violation> fieldViolation(const char* name, const QString& text) {
    if (hasEdgeBlankOrControl(text))
        return Violation{"field normalised", std::string(name) + " keeps a blank or control character at an edge: " + shown(text)};
    if (text.contains(u','))
        return Violation{"field normalised", std::string(name) + " keeps a comma: " + shown(text)};
    return std::nullopt;
}

// The invariant name stays free of the actual values, which go into detail, so two failures of the
// same promise carry the same name even when the texts differ.
std::optional<Violation> mismatch(const std::string& invariant, const char* what, const QString& actual,
                                  const QString& expected) {
    if (actual == expected)
        return std::nullopt;
    return Violation{invariant, std::string(what) + " reads " + shown(actual) + ", expected " + shown(expected)};
}

// Equality covers count, order and text, so a surplus entry fails just as a missing one does. The
// detail gives only the two counts and the first entry of each list to stay short.
std::optional<Violation> listMismatch(const std::string& invariant, const std::vector<QString>& actual,
                                      const std::vector<QString>& expected) {
    if (actual == expected)
        return std::nullopt;
    std::string detail = std::to_string(actual.size()) + " shown, " + std::to_string(expected.size()) + " expected";
    if (!actual.empty())
        detail += "; first shown " + shown(actual.front());
    if (!expected.empty())
        detail += "; first expected " + shown(expected.front());
    return Violation{invariant, detail};
}

}  // namespace

InvariantChecker::InvariantChecker(TFormTavreloCalculator& window, const RecordingReporter& reporter,
                                   const std::vector<QUrl>& opened)
    : window_(window), reporter_(reporter), opened_(opened), captions_(defaultResultCaptions(false)) {
    // Connected after the window's own handlers, so these run once the window
    // has finished with the same signal. A new pattern recalculates twice:
    // once for the click on the list and once for its change.
    connect(window.edNumber, &QLineEdit::textChanged, this, [this] { recalculated(1); });
    connect(window.edPercent, &QLineEdit::textChanged, this, [this] { recalculated(1); });
    connect(window.cbFormat, &QComboBox::currentIndexChanged, this, [this] { recalculated(2); });
    // A user's click emits clicked, setChecked does not, and the box already holds its new state
    // by then, so languageClicked reads the new language.
    connect(window.cbLanguage, &QCheckBox::clicked, this, [this] { languageClicked(); });
}

void InvariantChecker::startAction() {
    messages_.clear();
    errors_.clear();
}

// Every nested level of a recalculation works on the fully normalised fields,
// so each of them meets the state the window is in once it has returned.
void InvariantChecker::recalculated(int runs) {
    const bool russian = window_.cbLanguage->isChecked();
    // One evaluation serves all runs, as they see the same fields, pattern and language. With runs
    // at 2, an input that fails to parse adds two messages.
    const ExpectedRun run = expectedRun(window_.edNumber->text(), window_.edPercent->text(),
                                        window_.cbFormat->currentText(), russian);
    for (int i = 0; i < runs; ++i) {
        if (run.parseFailed)
            messages_.push_back(invalidInputMessage(russian));
        if (run.outcome == Outcome::Overflow)
            errors_.push_back(overflowReport());
    }
    // Empty and Overflow leave captions_ alone: if a calculation wrote its sentences and a field
    // is then cleared, the old sentences are still expected while the results go back to "...".
    if (run.outcome == Outcome::Computed)
        captions_ = run.sentences;
}

void InvariantChecker::languageClicked() {
    // The reset must come before recalculated, which overwrites the defaults when there is a
    // result; the other way round, the new sentences would be lost.
    captions_ = defaultResultCaptions(window_.cbLanguage->isChecked());
    recalculated(1);
}

std::optional<Violation> InvariantChecker::check(const Action& action) const {
    // The list is built before the loop starts, so all five checks run even if the first one
    // fails. Their order decides which violation is reported when several hold.
    for (auto found : {checkFields(), checkLanguage(), checkResults(), checkReports(), checkClickEffects(action)}) {
        if (found)
            return found;
    }
    return std::nullopt;
}

std::optional<Violation> InvariantChecker::checkFields() const {
    if (auto found = fieldViolation("edNumber", window_.edNumber->text()))
        return found;
    return fieldViolation("edPercent", window_.edPercent->text());
}

std::optional<Violation> InvariantChecker::checkLanguage() const {
    const bool russian = window_.cbLanguage->isChecked();
    if (window_.isRussian() != russian)
        return Violation{"language follows the check box", russian ? "box checked, window English" : "box unchecked, window Russian"};
    // The window title carries the version suffix and the header label does not. Comparing the
    // whole text also catches a suffix that was appended twice.
    if (auto found = mismatch("title", "the window title", window_.windowTitle(), bareTitle(russian) + versionSuffix()))
        return found;
    return mismatch("title", "lblTitle", window_.lblTitle->text(), bareTitle(russian));
}

std::optional<Violation> InvariantChecker::checkResults() const {
    const ExpectedRun run = expectedRun(window_.edNumber->text(), window_.edPercent->text(),
                                        window_.cbFormat->currentText(), window_.cbLanguage->isChecked());
    const std::array<QString, 3> dots = {"...", "...", "..."};
    // Empty and Overflow both show dots. Both operands are const arrays that live until the
    // function returns, so the reference binds without a copy.
    const std::array<QString, 3>& results = run.outcome == Outcome::Computed ? run.results : dots;
    const std::string context = " (number " + shown(window_.edNumber->text()) + ", percent " +
                                shown(window_.edPercent->text()) + ", pattern " +
                                window_.cbFormat->currentText().toStdString() + ")";
    const std::array<const char*, 3> labelNames = {"lbl_v1_result", "lbl_d_minus", "lbl_d_plus"};
    const std::array<tavrelo::ClickableLabel*, 3> labels = {window_.lbl_v1_result, window_.lbl_d_minus,
                                                           window_.lbl_d_plus};
    for (std::size_t i = 0; i < 3; ++i) {
        if (auto found = mismatch("results", labelNames[i], labels[i]->text(), results[i])) {
            // The field values go into detail only, leaving the invariant name as it was.
            found->detail += context;
            return found;
        }
    }
    const std::array<const char*, 3> boxNames = {"gb1_3", "gb_discount_minus", "gb_disc_plus"};
    const std::array<QGroupBox*, 3> boxes = {window_.gb1_3, window_.gb_discount_minus, window_.gb_disc_plus};
    for (std::size_t i = 0; i < 3; ++i) {
        // Compared with captions_ and not run.sentences, because the titles depend on earlier
        // calculations as well as on the present fields.
        if (auto found = mismatch("sentences", boxNames[i], boxes[i]->title(), captions_[i])) {
            found->detail += context;
            return found;
        }
    }
    return std::nullopt;
}

std::optional<Violation> InvariantChecker::checkReports() const {
    if (auto found = listMismatch("a message for each recalculation of an invalid input", reporter_.messages, messages_))
        return found;
    return listMismatch("an error report for each recalculation that overflows", reporter_.errors, errors_);
}

std::optional<Violation> InvariantChecker::checkClickEffects(const Action& action) const {
    if (action.kind == ActionKind::ClickResult) {
        const std::array<tavrelo::ClickableLabel*, 3> labels = {window_.lbl_v1_result, window_.lbl_d_minus,
                                                               window_.lbl_d_plus};
        // The label's own text is the reference, so a click while it reads "..." must put "..." on
        // the clipboard. action.index has to be 0 to 2 here, as it is used unchecked.
        if (auto found = mismatch("a click copies the result", "the clipboard",
                                  QGuiApplication::clipboard()->text(), labels[static_cast<std::size_t>(action.index)]->text()))
            return found;
    }
    // Stays empty for every action but ClickLink, so an address opened by typing or by a click on
    // a result is reported too.
    std::vector<QUrl> expected;
    if (action.kind == ActionKind::ClickLink)
        expected.push_back(QUrl(QString::fromUtf8(expectedLinks[action.index].address)));
    if (opened_ != expected) {
        return Violation{"a click on a link opens its address once",
                         std::to_string(opened_.size()) + " addresses opened, " + std::to_string(expected.size()) + " expected" +
                             (opened_.empty() ? "" : ", first " + opened_.front().toString().toStdString())};
    }
    return std::nullopt;
}

}  // namespace soak
