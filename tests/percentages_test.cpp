// The three results of the calculator, as the user reads them, and the
// overflow that the window reports.

#include "core/number_text.h"
#include "core/percentages.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using tavrelo::format;
using tavrelo::percentages;

TEST(Percentages, CalculatorRows) {
    const struct {
        double number, percent;
        const char *res, *less, *plus;  // under "#.##"
    } rows[] = {
        {200, 15, "30", "170", "230"},
        {200, 0, "", "200", "200"},
        {200, -10, "-20", "220", "180"},
        {100, 12.5, "12.5", "87.5", "112.5"},
        {1, 33.33333, ".33", ".67", "1.33"},
        {0, 10, "", "", ""},
        {19.99, 7.5, "1.5", "18.49", "21.49"},
        {1e300, 1e-300, ".01", "1E300", "1E300"},
    };
    for (const auto& row : rows) {
        const auto r = percentages(row.number, row.percent);
        EXPECT_EQ(format("#.##", r.res), row.res) << row.number << " " << row.percent;
        EXPECT_EQ(format("#.##", r.less), row.less) << row.number << " " << row.percent;
        EXPECT_EQ(format("#.##", r.plus), row.plus) << row.number << " " << row.percent;
    }
}

TEST(Percentages, WiderPatternShowsMoreOfTheSameResults) {
    const auto r = percentages(1, 33.33333);
    EXPECT_EQ(format("#.####", r.res), ".3333");
    EXPECT_EQ(format("#.####", r.less), ".6667");
    EXPECT_EQ(format("#.####", r.plus), "1.3333");
}

TEST(Percentages, ProductIsNotRoundedToDoubleBeforeTheDivision) {
    // 0.1 * 3 is 0.30000000000000004 in doubles; in the extended format the
    // product keeps enough bits for the quotient to come out as 0.003.
    EXPECT_EQ(percentages(0.1, 3).res, 0.003);
    // The product 1e300 * 1e7 exceeds the double range but not the extended one.
    EXPECT_EQ(format("#.##", percentages(1e300, 1e7).res), "1E305");
}

TEST(Percentages, OverflowThrowsWithTheToolkitMessage) {
    const double max = std::numeric_limits<double>::max();
    const struct {
        double number, percent;
    } overflowing[] = {{1e300, 1e300}, {max, 100}, {-max, 100}, {max, -100}, {1e308, 1e5}};
    for (const auto& row : overflowing) {
        try {
            percentages(row.number, row.percent);
            ADD_FAILURE() << row.number << " " << row.percent << " did not overflow";
        } catch (const std::overflow_error& error) {
            EXPECT_STREQ(error.what(), "Floating point overflow");
        }
    }
    EXPECT_EQ(percentages(max / 2, 100).plus, max);
    EXPECT_EQ(percentages(max, 0).less, max);
}

TEST(Percentages, UnderflowBecomesSubnormalOrZeroQuietly) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(percentages(tiny, 1).res, 0.0);
    EXPECT_EQ(percentages(tiny, 100).res, tiny);
    EXPECT_EQ(percentages(1e-300, 1e-20).res, 1e-322);
    EXPECT_EQ(percentages(tiny, 1).less, tiny);
}

}  // namespace
