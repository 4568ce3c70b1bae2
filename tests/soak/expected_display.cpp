/*
 * Predicts what the window should display for given field texts, pattern and language. expectedRun
 * parses both fields, runs the percentages and formats results and sentences through the core,
 * while the other functions supply the fixed texts. Nothing is kept between calls, so a caller
 * must itself remember captions that outlast a run.
 */
#include "soak/expected_display.h"

#include "core/number_text.h"
#include "core/percentages.h"

#include <optional>
#include <string>
#include <string_view>

namespace soak {

namespace {

// Only ASCII can form a number; anything else is refused before the core sees it.
std::optional<double> parseField(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return std::nullopt;
    }
    // Lossless after the ASCII check above. The array has to stay a named local because the
    // string_view points into it during the parse.
    const QByteArray ascii = text.toLatin1();
    return tavrelo::parse(std::string_view(ascii.constData(), static_cast<std::size_t>(ascii.size())));
}

}  // namespace

// A failed parse and the outcome are separate: number "abc" with percent "5" sets parseFailed and
// is still Computed, with both values 0 and therefore three empty results.
ExpectedRun expectedRun(const QString& number, const QString& percent, const QString& pattern, bool russian) {
    ExpectedRun run;
    if (number.isEmpty() || percent.isEmpty())
        return run;

    // A refused number leaves the percent unread; a refused value counts as 0.
    double sNum = 0;
    double sPer = 0;
    const auto parsedNumber = parseField(number);
    if (parsedNumber) {
        sNum = *parsedNumber;
        const auto parsedPercent = parseField(percent);
        if (parsedPercent)
            sPer = *parsedPercent;
        run.parseFailed = !parsedPercent;
    } else {
        run.parseFailed = true;
    }

    tavrelo::Percentages results{};
    try {
        results = tavrelo::percentages(sNum, sPer);
    } catch (const tavrelo::FloatingPointOverflow&) {
        run.outcome = Outcome::Overflow;
        // Results and sentences stay empty here, so a caller must look at outcome before using
        // them.
        return run;
    }

    const std::string patternText = pattern.toStdString();
    // The inputs quoted in the sentences are rounded by the pattern too: 33.33333 under "#.##"
    // reads 33.33.
    const auto F = [&patternText](double value) { return QString::fromStdString(tavrelo::format(patternText, value)); };
    run.outcome = Outcome::Computed;
    run.results = {F(results.res), F(results.less), F(results.plus)};
    if (russian) {
        // Same order as results: percentage, less, plus. The literals are compared character for
        // character with the group box titles.
        run.sentences = {QStringLiteral("Сколько будет ") + F(sPer) + QStringLiteral("% от числа ") + F(sNum),
                         QStringLiteral("Цена ") + F(sNum) + QStringLiteral(" минус скидка ") + F(sPer) + QStringLiteral("% равно"),
                         QStringLiteral("Цена ") + F(sNum) + QStringLiteral(" плюс надбавка ") + F(sPer) + QStringLiteral("% равно")};
    } else {
        run.sentences = {QStringLiteral("What is ") + F(sPer) + QStringLiteral("% of ") + F(sNum),
                         QStringLiteral("Price ") + F(sNum) + QStringLiteral(" minus discout ") + F(sPer) + QStringLiteral("%"),
                         QStringLiteral("Price ") + F(sNum) + QStringLiteral(" plus discout ") + F(sPer) + QStringLiteral("%")};
    }
    return run;
}

std::array<QString, 3> defaultResultCaptions(bool russian) {
    if (russian)
        return {QStringLiteral("Результат"), QStringLiteral("Цена минус скидка"), QStringLiteral("Цена плюс надбавка")};
    return {QStringLiteral("Result"), QStringLiteral("Price - discount"), QStringLiteral("Price + discount")};
}

QString bareTitle(bool russian) {
    return russian ? QStringLiteral("Таврело") : QStringLiteral("Tavrelo");
}

QString versionSuffix() {
    return QStringLiteral(" 1.0 Build 05 - 30 May 2012");
}

QString invalidInputMessage(bool russian) {
    return russian ? QStringLiteral("Введите корретные значения") : QStringLiteral("Please input correct values");
}

// The core's exception text with a full stop added.
QString overflowReport() {
    return QStringLiteral("Floating point overflow.");
}

}  // namespace soak
