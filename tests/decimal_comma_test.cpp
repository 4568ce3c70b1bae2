// The number text must not depend on the user's regional settings: under a
// locale whose decimal separator is a comma, every result stays the same.

#include "core/number_text.h"
#include "core/percentages.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

#ifdef _WIN32
constexpr const char* kGermanLocale = "German_Germany.1252";
#else
constexpr const char* kGermanLocale = "de_DE.UTF-8";
#endif

class DecimalCommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef TAVRELO_TEST_LOCALE_DIR
        // The build compiled this locale for us: it must load.
        setenv("LOCPATH", TAVRELO_TEST_LOCALE_DIR, 1);
        ASSERT_NE(std::setlocale(LC_ALL, kGermanLocale), nullptr) << "from " << TAVRELO_TEST_LOCALE_DIR;
#else
        if (std::setlocale(LC_ALL, kGermanLocale) == nullptr) GTEST_SKIP() << "no " << kGermanLocale << " locale here";
#endif
        char proof[8];
        std::snprintf(proof, sizeof proof, "%.1f", 0.5);
        ASSERT_STREQ(proof, "0,5") << "the locale is not in effect";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(DecimalCommaLocale, ResultsDoNotChange) {
    EXPECT_EQ(tavrelo::parse("12.5"), 12.5);
    EXPECT_EQ(tavrelo::parse("12,5"), std::nullopt);  // the caller turns commas into points first
    EXPECT_EQ(tavrelo::format("#.##", 1234567.891), "1234567.89");
    EXPECT_EQ(tavrelo::format("#.######", -0.004), "-.004");
    EXPECT_EQ(tavrelo::format("#.##", 1.5e25), "1.5E25");
    const auto r = tavrelo::percentages(100, 12.5);
    EXPECT_EQ(tavrelo::format("#.##", r.less), "87.5");
}

}  // namespace
