#pragma once
// What every shown number must look like, whatever the value: checks shared
// by the fuzz targets. A failed check aborts, which libFuzzer reports as a crash.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tavrelo::fuzz {

inline void require(bool condition, const char* what, std::string_view text) {
    if (condition) return;
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

inline bool all_digits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

inline constexpr const char* kPatterns[] = {"#.#", "#.##", "#.###", "#.####", "#.#####", "#.######"};
inline constexpr int kPatternCount = 6;

inline int decimals_of(int pattern_index) { return pattern_index + 1; }

// The text of a finite value under a pattern of `decimals` decimals: empty;
// "." and exactly that many zeros (a value that rounds to zero but is not
// negligible); at most 18 significant digits with at most `decimals` decimals,
// no leading zero, no trailing zero after the point and no bare point; or,
// from 10^18 on, the exponent form d[.ddd]E<18..308>.
inline void require_number_shape(std::string_view text, int decimals) {
    require(text.find_first_not_of("-.0123456789E") == std::string_view::npos, "unexpected character", text);
    if (text.empty() || text == "." + std::string(static_cast<std::size_t>(decimals), '0')) return;

    std::string_view rest = text;
    if (rest.front() == '-') rest.remove_prefix(1);
    const auto e = rest.find('E');
    if (e != std::string_view::npos) {
        require(text.size() <= 21, "exponent form longer than 21 characters", text);
        const std::string_view exponent = rest.substr(e + 1);
        require(!exponent.empty() && all_digits(exponent) && exponent.front() != '0', "bad exponent", text);
        const int value = std::atoi(std::string(exponent).c_str());
        require(exponent.size() <= 3 && value >= 18 && value <= 308, "exponent out of range", text);
        rest = rest.substr(0, e);
        require(rest.front() >= '1' && rest.front() <= '9', "exponent form without a leading digit", text);
        if (rest.size() > 1) {
            require(rest[1] == '.' && rest.size() > 2 && all_digits(rest.substr(2)), "bad mantissa", text);
            require(rest.back() != '0', "trailing zero in the mantissa", text);
            require(rest.size() - 2 <= 14, "more than 15 significant digits", text);
        }
        return;
    }

    require(text.size() <= 20, "longer than 20 characters", text);
    const auto point = rest.find('.');
    const std::string_view integer = rest.substr(0, point);
    require(all_digits(integer), "bad integer part", text);
    require(integer.empty() || integer.front() != '0', "leading zero", text);
    std::size_t significant = integer.size();
    if (point != std::string_view::npos) {
        const std::string_view fraction = rest.substr(point + 1);
        require(!fraction.empty() && all_digits(fraction), "bad fraction", text);
        require(fraction.back() != '0', "trailing zero after the point", text);
        require(fraction.size() <= static_cast<std::size_t>(decimals), "more decimals than the pattern", text);
        significant += integer.empty() ? fraction.size() - fraction.find_first_not_of('0') : fraction.size();
    }
    require(significant >= 1 && significant <= 18, "not 1 to 18 significant digits", text);
}

}  // namespace tavrelo::fuzz
