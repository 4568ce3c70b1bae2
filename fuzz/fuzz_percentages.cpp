// Any two doubles as number and percent: both arithmetic paths give the same
// three results to the bit, or both report the overflow.

#include "core/extended.h"
#include "core/percentages.h"
#include "core/percentages_rules.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

template <class Ext>
std::optional<tavrelo::Percentages> percentages_or_overflow(double number, double percent) {
    try {
        return tavrelo::rules::percentages_with<Ext>(number, percent);
    } catch (const tavrelo::FloatingPointOverflow&) {
        return std::nullopt;
    }
}

// Not-a-number results count as equal whatever their payload: the hardware
// passes an operand's payload on, MPFR has one of its own.
bool same_result(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

bool same_results(const tavrelo::Percentages& a, const tavrelo::Percentages& b) {
    return same_result(a.res, b.res) && same_result(a.less, b.less) && same_result(a.plus, b.plus);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double number, percent;
    if (size != sizeof number + sizeof percent) return -1;
    std::memcpy(&number, data, sizeof number);
    std::memcpy(&percent, data + sizeof number, sizeof percent);

#ifdef TAVRELO_HAS_X87_LONG_DOUBLE
    const auto x87 = percentages_or_overflow<tavrelo::X87Extended>(number, percent);
    const auto mpfr = percentages_or_overflow<tavrelo::MpfrExtended>(number, percent);
    if (x87.has_value() != mpfr.has_value() || (x87 && !same_results(*x87, *mpfr))) {
        std::fprintf(stderr, "the paths differ for %a, %a (x87 %s, MPFR %s)\n", number, percent,
                     x87 ? "results" : "overflow", mpfr ? "results" : "overflow");
        std::abort();
    }
#else
    // One path only: it must still never fail in any other way than the overflow.
    (void)percentages_or_overflow<tavrelo::Extended>(number, percent);
#endif
    return 0;
}
