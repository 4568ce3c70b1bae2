// Any 64-bit pattern as a double, shown under every pattern: a well-formed
// number (or NAN, INF, -INF), the same text on both arithmetic paths.

#include "core/extended.h"
#include "core/number_text.h"
#include "core/number_text_rules.h"
#include "text_shape.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using tavrelo::fuzz::require;

void require_not_finite_shape(const std::string& shown, double value) {
    if (std::isnan(value)) require(shown == "NAN", "not-a-number is not NAN", shown);
    else require(shown == (value < 0 ? "-INF" : "INF"), "infinity is not INF", shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double value;
    if (size != sizeof value) return -1;  // keeps inputs of any other length out of the corpus
    std::memcpy(&value, data, sizeof value);

    for (int i = 0; i < tavrelo::fuzz::kPatternCount; ++i) {
        const char* pattern = tavrelo::fuzz::kPatterns[i];
        const std::string shown = tavrelo::format(pattern, value);
        if (!std::isfinite(value)) {
            require_not_finite_shape(shown, value);
            continue;
        }
        if (value == 0) require(shown.empty(), "zero is not the empty text", shown);
        tavrelo::fuzz::require_number_shape(shown, tavrelo::fuzz::decimals_of(i));
        require(shown.empty() || shown.front() != '-' || value < 0, "a sign on a positive value", shown);
#ifdef TAVRELO_HAS_X87_LONG_DOUBLE
        require(tavrelo::rules::format_with<tavrelo::X87Extended>(pattern, value) ==
                    tavrelo::rules::format_with<tavrelo::MpfrExtended>(pattern, value),
                "the paths show different texts", shown);
#endif
    }
    return 0;
}
