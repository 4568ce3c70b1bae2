// Pastes into the real window: any bytes, read as UTF-8 the way a paste of
// them arrives (invalid sequences become U+FFFD), go into the percent and the
// number field under any pattern and either language. Whatever was pasted,
// the fields end up trimmed and free of commas, each result is "..." or a
// number text, and the only reports are the window's own message and the
// overflow report.
//
// Input: byte 0 splits the rest into percent and number text; byte 1 picks
// the pattern (its value mod 6) and the language (bit 3); the rest is the text.

#include "text_shape.h"
#include "toolkit/controls/reporter.h"
#include "window/main_calc.h"

#include <QApplication>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using tavrelo::fuzz::require;

class RecordingReporter : public tavrelo::Reporter {
public:
    void showMessage(const QString& text) override { lastMessage = text; }
    void showError(const QString& text) override { lastError = text; }

    QString lastMessage;
    QString lastError;
};

RecordingReporter* reporter;
TFormTavreloCalculator* window;

std::string utf8(const QString& text) {
    return text.toStdString();
}

bool blankOrControl(QChar c) {
    return c.unicode() <= 0x20;
}

void requireNormalised(const QString& field, const char* name) {
    require(field.isEmpty() || (!blankOrControl(field.front()) && !blankOrControl(field.back())),
            name, utf8(field));
    require(!field.contains(QLatin1Char(',')), name, utf8(field));
}

// A number text under a pattern has at most 20 characters, in exponent form 21.
void requireResult(const QString& caption, const char* name) {
    require(caption == QLatin1String("...") || caption.size() <= 21, name, utf8(caption));
}

void choose(int patternIndex, bool russian) {
    window->cbFormat->setCurrentIndex(patternIndex);
    // Through the user's path: only a click switches the language.
    if (window->cbLanguage->isChecked() != russian)
        window->cbLanguage->click();
}

}  // namespace

// At exit the leak checker finds fontconfig's own allocations, which Qt's font
// database never hands back. That system library alone is excused.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Qt gets only the program name: the fuzzer's own options are not for it.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(qtArgc, qtArgv);
    reporter = new RecordingReporter;
    window = new TFormTavreloCalculator(*reporter, [](const QUrl&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return -1;
    const auto* text = reinterpret_cast<const char*>(data + 2);
    const std::size_t textSize = size - 2;
    const std::size_t split = data[0] % (textSize + 1);
    choose(data[1] % tavrelo::fuzz::kPatternCount, (data[1] & 0x08) != 0);

    reporter->lastMessage.clear();
    reporter->lastError.clear();
    window->edPercent->setText(QString::fromUtf8(text, static_cast<qsizetype>(split)));
    window->edNumber->setText(QString::fromUtf8(text + split, static_cast<qsizetype>(textSize - split)));

    requireNormalised(window->edPercent->text(), "percent field not normalised");
    requireNormalised(window->edNumber->text(), "number field not normalised");
    requireResult(window->lbl_v1_result->text(), "percentage result");
    requireResult(window->lbl_d_minus->text(), "less result");
    requireResult(window->lbl_d_plus->text(), "plus result");
    require(reporter->lastMessage.isEmpty() || reporter->lastMessage == QLatin1String("Please input correct values") ||
                reporter->lastMessage == QStringLiteral("Введите корретные значения"),
            "unexpected message", utf8(reporter->lastMessage));
    require(reporter->lastError.isEmpty() || reporter->lastError == QLatin1String("Floating point overflow."),
            "unexpected error report", utf8(reporter->lastError));
    return 0;
}
