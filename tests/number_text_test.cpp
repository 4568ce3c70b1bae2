// The documented behaviour of parse and format, row by row: the worked examples
// of number_text.h and the rules' own edge cases.

#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using tavrelo::format;
using tavrelo::parse;

// The text is a plain C string that only has to live until parse returns, so the tests below can
// pass c_str() of a temporary within one full expression.
struct ParseRow {
    const char* text;
    std::optional<double> expected;  // nullopt: refused
};

// Prints with %a, which shows the exact bits: 0.1 appears as 0x1.999999999999ap-4, so two
// neighbouring doubles never look the same in a failure message.
std::string describe(const std::optional<double>& value) {
    if (!value) return "refused";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", *value);
    return buffer;
}

// The ASSERT leaves only this helper, not the calling test, so the remaining rows of a table still
// run after a failure.
void expect_parses(const ParseRow& row) {
    const auto actual = parse(row.text);
    // Has to come before any dereference: if just one side were empty, reading the other's value
    // below would be undefined.
    ASSERT_EQ(actual.has_value(), row.expected.has_value())
        << "text \"" << row.text << "\" gave " << describe(actual) << ", expected " << describe(row.expected);
    // Both sides are empty here, because the check above has already matched their presence.
    if (!actual) return;
    // Bit for bit: the sign of zero counts.
    EXPECT_EQ(std::signbit(*actual), std::signbit(*row.expected)) << row.text;
    // == treats -0.0 and 0.0 as equal, which is why the sign is compared separately.
    EXPECT_EQ(*actual, *row.expected) << "text \"" << row.text << "\" gave " << describe(actual);
}

constexpr double kNoValue = 0;  // placeholder so rows line up
constexpr std::nullopt_t kRefused = std::nullopt;

// Missing digits count as zero: "." is 0, "1e+" has exponent 0, and "-.e5" keeps its sign as -0.0.
// Underflow gives a signed zero, while 1e4999 is well formed but too large and so refused.
TEST(Parse, AcceptedForms) {
    const ParseRow rows[] = {
        {"5.", 5.0},      {".5", 0.5},      {"+.5", 0.5},       {".", 0.0},       {"+.", 0.0},
        {"-0", -0.0},     {"1e", 1.0},      {"1e+", 1.0},       {"1E-", 1.0},     {"1e-3", 0.001},
        {".e5", 0.0},     {"-.e5", -0.0},   {"200", 200.0},     {"12.5", 12.5},   {"-10", -10.0},
        {"007", 7.0},     {"1e0004", 1e4},  {"1e-400", 0.0},    {"-1e-400", -0.0}, {"33.33333", 33.33333},
        {"1e4999", kRefused}, {"1e-4999", 0.0}, {"2.5E+3", 2500.0}, {"0.1", 0.1},
    };
    for (const auto& row : rows) expect_parses(row);
    (void)kNoValue;
}

TEST(Parse, RefusedTexts) {
    // Texts are refused for different reasons: foreign characters or blanks, a lone sign (though
    // "+." parses), a value beyond double (1e400), or an exponent past the limit. 1e-5000 is
    // refused although 1e-4999 quietly becomes 0.
    const char* const texts[] = {
        "1.2.3", "1 000", " 1", "1 ", "INF", "inf", "NAN", "0x10", "1e400", "1e5000", "1e-5000",
        "1e00000000000000000000000000005000", "-", "+", "e5", "--1", "+-1", "1e5e", "1e+-5", "1,5",
        "$5", "5%", "1_000", "\xd9\xa3",  // ARABIC-INDIC DIGIT THREE: only ASCII digits count
        "1\xef\xbc\x90",                    // FULLWIDTH DIGIT ZERO
        "1e--1", "..5", "1.e.5",
    };
    for (const char* text : texts) EXPECT_EQ(parse(text), std::nullopt) << "text \"" << text << "\"";
}

TEST(Parse, ExponentLimitIsOnTheWrittenDigits) {
    // Leading zeros do not count; the value does, with either sign.
    expect_parses({"1e04999", kRefused});  // 10^4999 is beyond the double range, not the digit limit
    // A zero mantissa separates the exponent limit from the range check: the value is 0 whatever
    // the exponent, so only the written exponent can cause a refusal.
    expect_parses({"0e4999", 0.0});
    expect_parses({"0e-4999", 0.0});
    expect_parses({"0e5000", kRefused});
    expect_parses({"0e-5000", kRefused});
    // The zeros in front leave the exponent at 4999, still within the limit, and the value then
    // underflows to 0.
    expect_parses({"1e-0000000000000000000000000004999", 0.0});
}

TEST(Parse, DoubleRangeEdges) {
    const double max = std::numeric_limits<double>::max();
    expect_parses({"1.7976931348623157e308", max});
    // Just below the halfway point to 2^1024 still rounds to the largest double.
    expect_parses({"1.797693134862315807e308", max});
    // Above the halfway point, so rounding would reach 2^1024, which no finite double holds; the
    // text is refused instead of giving infinity.
    expect_parses({"1.7976931348623159e308", kRefused});
    expect_parses({"-1.7976931348623159e308", kRefused});
    expect_parses({"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()});
    expect_parses({"2.2250738585072014e-308", std::numeric_limits<double>::min()});
    // The smallest subnormal is about 4.94e-324 and half of it about 2.47e-324, so 2e-324 rounds
    // down to 0 and 3e-324 in the next row rounds up to the subnormal.
    expect_parses({"2e-324", 0.0});
    expect_parses({"3e-324", std::numeric_limits<double>::denorm_min()});
}

TEST(Parse, DigitFoldingIsExactUpToNineteenDigits) {
    // This integer needs more than 53 bits, so the expected literal is itself rounded, to
    // 1234567890123456768. The test asks for the nearest double, not for the written digits.
    expect_parses({"1234567890123456789", 1234567890123456789.0});
    // 2^64 - 1 has no double of its own and rounds to 2^64, so this row and the next expect the
    // same value.
    expect_parses({"18446744073709551615", 18446744073709551615.0});
    expect_parses({"18446744073709551616", 18446744073709551616.0});
    expect_parses({".1234567890123456789e19", 1234567890123456789.0});
}

TEST(Parse, LongTextsNeitherHangNorOverflow) {
    EXPECT_EQ(parse(std::string(10000, '9')), std::nullopt);  // beyond the extended range
    // The one nonzero digit stands at 10^-10001, so the result underflows to 0 and is not refused.
    expect_parses({("." + std::string(10000, '0') + "1").c_str(), 0.0});
    // Every written digit folds into the accumulator, fraction digits too, so
    // even trailing zeros can carry it beyond the extended range.
    EXPECT_EQ(parse("1." + std::string(4931, '0')), 1.0);
    // The accumulator would reach 10^4933, past the extended maximum of about 1.19e4932, though
    // the number is just 1; two zeros fewer stay in range.
    EXPECT_EQ(parse("1." + std::string(4933, '0')), std::nullopt);
    // Leading zeros keep the accumulator at 0, so any number of them is harmless, unlike trailing
    // ones.
    expect_parses({(std::string(10000, '0') + "1").c_str(), 1.0});
    EXPECT_EQ(parse("1e" + std::string(10000, '9')), std::nullopt);
    expect_parses({("1e-" + std::string(10000, '0')).c_str(), 1.0});
}

struct FormatRow {
    double value;
    const char* one;  // "#.#"
    const char* two;  // "#.##"
    const char* six;  // "#.######"
};

// Rounding follows the stored binary value: 2.675 is held slightly below its text and gives 2.67,
// while 12.345 is held slightly above and gives 12.35. When the first significant digit lies one
// place past the pattern and rounds away, bare zeros remain without a sign: -0.04 under "#.#"
// gives ".0", but 0.004 gives an empty string.
TEST(Format, RoundsByPattern) {
    const FormatRow rows[] = {
        {0, "", "", ""},
        {-0.0, "", "", ""},
        {0.0004, "", "", ".0004"},
        {0.004, "", ".00", ".004"},
        {-0.004, "", ".00", "-.004"},
        {0.005, "", ".01", ".005"},
        {-0.005, "", "-.01", "-.005"},
        {0.05, ".1", ".05", ".05"},
        {0.5, ".5", ".5", ".5"},
        {-0.5, "-.5", "-.5", "-.5"},
        {1, "1", "1", "1"},
        {100, "100", "100", "100"},
        {1.005, "1", "1", "1.005"},
        {2.675, "2.7", "2.67", "2.675"},
        {0.115, ".1", ".12", ".115"},
        {12.345, "12.3", "12.35", "12.345"},
        {99.999, "100", "100", "99.999"},
        {1234567.891, "1234567.9", "1234567.89", "1234567.891"},
        {4e-7, "", "", ".000000"},
        {1e-6, "", "", ".000001"},
        {1e18, "1E18", "1E18", "1E18"},
        {-1e20, "-1E20", "-1E20", "-1E20"},
        {0.0195, ".0", ".02", ".0195"},
        {30, "30", "30", "30"},
        {-20, "-20", "-20", "-20"},
        {1.0 / 3, ".3", ".33", ".333333"},
        {2.0 / 3, ".7", ".67", ".666667"},
        {999999999999999872.0, "999999999999999872", "999999999999999872", "999999999999999872"},
        {123456789012345.67, "123456789012345.7", "123456789012345.67", "123456789012345.672"},
        {0.96, "1", ".96", ".96"},
        {0.95, ".9", ".95", ".95"},  // the double is 0.94999999999999996,
        {-0.96, "-1", "-.96", "-.96"},
        {0.04, ".0", ".04", ".04"},
        {-0.04, ".0", "-.04", "-.04"},
    };
    for (const auto& row : rows) {
        // The value is streamed into each message because the line number alone would not tell
        // which row failed.
        EXPECT_EQ(format("#.#", row.value), row.one) << row.value;
        EXPECT_EQ(format("#.##", row.value), row.two) << row.value;
        EXPECT_EQ(format("#.######", row.value), row.six) << row.value;
    }
}

// From 1e18 in magnitude the pattern no longer matters: up to 15 significant digits are shown with
// trailing zeros dropped. That is why both patterns below expect the same text.
TEST(Format, ExponentFormFromTenToTheEighteen) {
    const struct {
        double value;
        const char* text;
    } rows[] = {
        {1e18, "1E18"},
        {9.99e18, "9.99E18"},
        {-1e20, "-1E20"},
        {1.5e25, "1.5E25"},
        {std::numeric_limits<double>::max(), "1.79769313486232E308"},
        {-std::numeric_limits<double>::max(), "-1.79769313486232E308"},
        {9.999999999999999e22, "1E23"},  // the carry of the 15-digit rounding raises the exponent
        {123456789012345678901.0, "1.23456789012346E20"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(format("#.##", row.value), row.text);
        EXPECT_EQ(format("#.######", row.value), row.text);
    }
}

TEST(Format, HeaderExamples) {
    EXPECT_EQ(format("#.##", 1.005), "1");
    EXPECT_EQ(format("#.##", 2.675), "2.67");
    EXPECT_EQ(format("#.##", 0.0195), ".02");
    // Rounding to three decimals gives .020, and the trailing zero is dropped, so the text matches
    // the two-decimal one above.
    EXPECT_EQ(format("#.###", 0.0195), ".02");
    EXPECT_EQ(format("#.##", 0.004), ".00");
    EXPECT_EQ(format("#.##", -0.005), "-.01");
    EXPECT_EQ(format("#.######", 4e-7), ".000000");
    // The first digit lies far beyond two decimals, so nothing is shown, whereas six decimals just
    // above leave bare zeros.
    EXPECT_EQ(format("#.##", 4e-7), "");
    EXPECT_EQ(format("#.#", 99.999), "100");
    EXPECT_EQ(format("#.##", 1e18), "1E18");
    EXPECT_EQ(format("#.#", -1e20), "-1E20");
    EXPECT_EQ(format("#.#", 1.7976931348623157e308), "1.79769313486232E308");
}

TEST(Format, EveryPatternCountsItsDecimals) {
    const char* const patterns[] = {"#.#", "#.##", "#.###", "#.####", "#.#####", "#.######"};
    const char* const expected[] = {"1.3", "1.33", "1.333", "1.3333", "1.33333", "1.333333"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(format(patterns[i], 4.0 / 3), expected[i]) << patterns[i];
}

TEST(Format, SpecialValues) {
    EXPECT_EQ(format("#.##", std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(format("#.##", std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(format("#.##", -std::numeric_limits<double>::infinity()), "-INF");
    // A nonzero value can still format as an empty string, so empty text does not prove that the
    // value was zero.
    EXPECT_EQ(format("#.######", std::numeric_limits<double>::denorm_min()), "");
}

// The round trip holds because these values need no more than six decimals and parse accepts the
// missing leading zero that format writes, as in ".000001".
TEST(Format, ParsedTextComesBackUnderAWidePattern) {
    const char* const texts[] = {"200", "12.5", "-.5", "1234567.891", "33.33333", "-87.5", "0.000001"};
    for (const char* text : texts) {
        const auto value = parse(text);
        // Ends the whole test on a refusal, since the next line dereferences the value.
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(parse(format("#.######", *value)), value) << text;
    }
}

}  // namespace
