// Arbitrary bytes as typed text: parse must refuse or give a finite double,
// never throw or crash, and agree on both arithmetic paths; every value it
// gives must show under each pattern as a well-formed number that reads back
// to within the pattern's rounding.

#include "core/extended.h"
#include "core/number_text.h"
#include "core/number_text_rules.h"
#include "text_shape.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

using tavrelo::fuzz::require;

#ifdef TAVRELO_HAS_X87_LONG_DOUBLE
void require_same_on_both_paths(std::string_view text) {
    const auto x87 = tavrelo::rules::parse_with<tavrelo::X87Extended>(text);
    const auto mpfr = tavrelo::rules::parse_with<tavrelo::MpfrExtended>(text);
    require(x87.has_value() == mpfr.has_value(), "one path refuses what the other reads", text);
    if (x87) require(std::memcmp(&*x87, &*mpfr, sizeof(double)) == 0, "the paths read different values", text);
}
#endif

// The text under "#.#" ... "#.######" is the value rounded at that many
// decimals from its 18 significant digits, so it reads back within half a
// unit of the last decimal, give or take a few units in the 16th digit.
void require_reads_back(std::string_view shown, double value, int decimals) {
    if (shown.empty() || shown.find('E') != std::string_view::npos) return;
    const auto again = tavrelo::parse(shown);
    require(again.has_value(), "a shown number does not parse", shown);
    const long double error = std::fabs(static_cast<long double>(*again) - value);
    const long double allowed = 0.5L * std::pow(10.0L, -decimals) * (1 + 1e-9L) + 1e-15L * std::fabs(value);
    require(error <= allowed, "a shown number reads back too far from its value", shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = tavrelo::parse(text);
#ifdef TAVRELO_HAS_X87_LONG_DOUBLE
    require_same_on_both_paths(text);
#endif
    if (!value) return 0;
    require(std::isfinite(*value), "parse gave a value that is not finite", text);
    for (int i = 0; i < tavrelo::fuzz::kPatternCount; ++i) {
        const std::string shown = tavrelo::format(tavrelo::fuzz::kPatterns[i], *value);
        tavrelo::fuzz::require_number_shape(shown, tavrelo::fuzz::decimals_of(i));
        require_reads_back(shown, *value, tavrelo::fuzz::decimals_of(i));
    }
    return 0;
}
