// Says which arithmetic path and floating-point environment this run used, so
// that a failing log explains itself, and checks the environment the x87 path
// depends on.

#include "core/extended.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <type_traits>

namespace {

TEST(ExtendedEnvironment, ReportsPathAndRoundsToNearest) {
    std::printf("%s\n", tavrelo::describe_extended_environment().c_str());
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

#if defined(TAVRELO_HAS_X87_LONG_DOUBLE) && defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__))
TEST(ExtendedEnvironment, X87PrecisionControlIsSixtyFourBits) {
    if (!std::is_same_v<tavrelo::Extended, tavrelo::X87Extended>) GTEST_SKIP() << "MPFR path: no x87 involved";
    unsigned short control_word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(control_word));
    EXPECT_EQ((control_word >> 8) & 3, 3) << "at 53 bits almost every product would be wrong";
}
#endif

}  // namespace
