#pragma once
// The number text rules written once for any extended type, so that the
// hardware and the MPFR paths run the very same steps (and can be compared).

#include "decimal_scaling.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tavrelo::rules {

constexpr int kLargestWrittenExponent = 4999;
constexpr std::int64_t kZeroBelowScale = -5120;  // 10^-5120 is below even the extended range

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Folds digits left to right as acc := acc * 10 + digit, each step rounded to
// the extended format. While acc fits 64 bits those steps are exact, so they
// are done in an integer until it would not.
template <class Ext>
class DigitFolder {
public:
    void add(int digit) {
        if (!in_extended_) {
            constexpr std::uint64_t kLimit = std::numeric_limits<std::uint64_t>::max();
            if (exact_ <= (kLimit - static_cast<std::uint64_t>(digit)) / 10) {
                exact_ = exact_ * 10 + static_cast<std::uint64_t>(digit);
                return;
            }
            accumulator_ = Ext::from_uint64(exact_);
            in_extended_ = true;
        }
        accumulator_ = accumulator_ * Ext::power_of_ten(1) + Ext(static_cast<double>(digit));
    }
    bool overflowed() const { return in_extended_ && accumulator_.is_infinite(); }
    bool is_zero() const { return !in_extended_ && exact_ == 0; }
    Ext value() const { return in_extended_ ? accumulator_ : Ext::from_uint64(exact_); }

private:
    std::uint64_t exact_ = 0;
    bool in_extended_ = false;
    Ext accumulator_;
};

template <class Ext>
std::optional<double> parse_with(std::string_view text) {
    std::size_t at = 0;
    auto at_one_of = [&](std::string_view characters) {
        return at < text.size() && characters.find(text[at]) != std::string_view::npos;
    };

    const bool negative = at_one_of("-");
    if (at_one_of("+-")) ++at;

    DigitFolder<Ext> mantissa;
    std::size_t integer_digits = 0;
    for (; at < text.size() && is_digit(text[at]); ++at, ++integer_digits) mantissa.add(text[at] - '0');
    std::int64_t fraction_digits = 0;
    if (at_one_of(".")) {
        for (++at; at < text.size() && is_digit(text[at]); ++at, ++fraction_digits) mantissa.add(text[at] - '0');
    } else if (integer_digits == 0) {
        return std::nullopt;
    }
    if (mantissa.overflowed()) return std::nullopt;

    std::int64_t written_exponent = 0;
    if (at_one_of("eE")) {
        ++at;
        const bool exponent_negative = at_one_of("-");
        if (at_one_of("+-")) ++at;
        for (; at < text.size() && is_digit(text[at]); ++at) {
            // Saturate: only "above 4999" matters, however long the digit string.
            written_exponent = std::min<std::int64_t>(written_exponent * 10 + (text[at] - '0'),
                                                      kLargestWrittenExponent + 1);
        }
        if (written_exponent > kLargestWrittenExponent) return std::nullopt;
        if (exponent_negative) written_exponent = -written_exponent;
    }
    if (at != text.size()) return std::nullopt;

    const std::int64_t scale = written_exponent - fraction_digits;
    Ext value;
    if (scale > kZeroBelowScale && !mantissa.is_zero()) {
        value = scale_by_power_of_ten(mantissa.value(), static_cast<int>(scale));
        if (value.is_infinite()) return std::nullopt;
    }
    if (negative) value = -value;

    const double result = value.to_double();
    if (std::isinf(result)) return std::nullopt;
    return result;
}

// |v| as 0.d1...d18 * 10^exponent, by the rules' estimate and roundings.
struct EighteenDigits {
    std::array<char, 18> digits;  // '0'..'9'
    int exponent;
};

inline int floor_div(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1 : quotient;
}

template <class Ext>
EighteenDigits eighteen_digits(double magnitude) {
    const int binary_exponent = std::ilogb(magnitude);
    int exponent = floor_div(binary_exponent * 19728, 65536) + 1;
    Ext x = scale_by_power_of_ten(Ext(magnitude), 18 - exponent).rounded_to_integer();
    if (x >= Ext::power_of_ten(18)) {
        x = x / Ext::power_of_ten(1);
        ++exponent;
    }
    std::uint64_t integer = x.rounded_to_integer().to_uint64();
    EighteenDigits result{{}, exponent};
    for (int i = 17; i >= 0; --i, integer /= 10) result.digits[i] = static_cast<char>('0' + integer % 10);
    return result;
}

inline std::string without_trailing_zeros(std::string digits) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits;
}

// Adds one in the last place of digits; false when the carry runs out of the first digit.
inline bool increment(std::string& digits) {
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return true;
        }
        digits[i] = '0';
    }
    return false;
}

// Plain decimal digits of a non-negative number: no locale, no printf.
inline std::string decimal_text(unsigned value) {
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + value % 10));
        value /= 10;
    } while (value != 0);
    return text;
}

inline std::string exponent_form(bool negative, EighteenDigits d) {
    std::string digits(d.digits.begin(), d.digits.begin() + 15);
    if (d.digits[15] >= '5' && !increment(digits)) {
        digits = "1";
        ++d.exponent;
    }
    digits = without_trailing_zeros(digits);
    std::string text = negative ? "-" : "";
    text += digits[0];
    if (digits.size() > 1) text += "." + digits.substr(1);
    return text + "E" + decimal_text(static_cast<unsigned>(d.exponent - 1));
}

inline int decimals_of(std::string_view pattern) {
    const auto point = pattern.find('.');
    int count = 0;
    if (point != std::string_view::npos) {
        for (char c : pattern.substr(point + 1)) count += c == '#';
    }
    // Only the six patterns of the list are meant; anything else stays within them.
    return count < 1 ? 1 : count > 6 ? 6 : count;
}

template <class Ext>
std::string format_with(std::string_view pattern, double value) {
    if (value == 0) return "";
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    const bool negative = std::signbit(value);
    EighteenDigits d = eighteen_digits<Ext>(std::fabs(value));
    if (d.exponent > 18) return exponent_form(negative, d);

    const int decimals = decimals_of(pattern);
    const int kept = d.exponent + decimals;
    if (kept < 0) return "";
    std::string digits(d.digits.begin(), d.digits.end());
    if (kept < 18) {
        const bool round_up = digits[kept] >= '5';
        digits.resize(kept);
        if (round_up && !increment(digits)) {
            digits = "1";
            ++d.exponent;
        }
    }
    digits = without_trailing_zeros(digits);
    if (digits.empty()) return "." + std::string(decimals, '0');

    std::string text = negative ? "-" : "";
    if (d.exponent >= 1) {
        const auto integer_length = static_cast<std::size_t>(d.exponent);
        if (digits.size() < integer_length) digits.resize(integer_length, '0');
        text += digits.substr(0, integer_length);
        if (digits.size() > integer_length) text += "." + digits.substr(integer_length);
    } else {
        text += "." + std::string(static_cast<std::size_t>(-d.exponent), '0') + digits;
    }
    return text;
}

}  // namespace tavrelo::rules
