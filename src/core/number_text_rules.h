#pragma once
// The number text rules written once for any extended type, so that the
// hardware and the MPFR paths run the very same steps (and can be compared).

#include "core/decimal_scaling.h"

#include <algorithm>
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

// Digit pairs "00" to "99": the two halves of the 18 digits are written two
// digits at a time, two short chains of divisions instead of one of eighteen.
inline constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The nine decimal digits of value < 10^9, leading zeros included.
inline void write_nine_digits(std::uint32_t value, char* out) {
    for (int i = 7; i > 0; i -= 2, value /= 100) {
        out[i] = kDigitPairs[2 * (value % 100)];
        out[i + 1] = kDigitPairs[2 * (value % 100) + 1];
    }
    out[0] = static_cast<char>('0' + value);
}

template <class Ext>
EighteenDigits eighteen_digits(double magnitude) {
    const int binary_exponent = std::ilogb(magnitude);
    int exponent = floor_div(binary_exponent * 19728, 65536) + 1;
    Ext x = scale_by_power_of_ten(Ext(magnitude), 18 - exponent).rounded_to_integer();
    if (x >= Ext::power_of_ten(18)) {
        // Only the quotient needs rounding again: an integer rounds to itself.
        x = (x / Ext::power_of_ten(1)).rounded_to_integer();
        ++exponent;
    }
    // Below 10^18 either way: the estimate leaves x under 2 * 10^18 before any division.
    const std::uint64_t integer = x.to_uint64();
    EighteenDigits result{{}, exponent};
    write_nine_digits(static_cast<std::uint32_t>(integer / 1'000'000'000), result.digits.data());
    write_nine_digits(static_cast<std::uint32_t>(integer % 1'000'000'000), result.digits.data() + 9);
    return result;
}

// Keeps the first `kept` (< 18) digits, rounded half up by the digit after
// them, and says how many digits that leaves. A carry out of the first digit
// leaves the single digit 1, one decimal place higher.
inline int round_half_up(EighteenDigits& d, int kept) {
    if (d.digits[kept] < '5') return kept;
    for (int i = kept; i-- > 0;) {
        if (d.digits[i] != '9') {
            ++d.digits[i];
            return kept;
        }
        d.digits[i] = '0';
    }
    d.digits[0] = '1';
    ++d.exponent;
    return 1;
}

inline int without_trailing_zeros(const EighteenDigits& d, int length) {
    while (length > 0 && d.digits[length - 1] == '0') --length;
    return length;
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

// A shown number is built in place and copied out once: every result is
// short (at most 21 characters), and temporary strings would cost more than
// all the arithmetic.
class ShortText {
public:
    void add(char c) { text_[size_++] = c; }
    void add(const char* first, int count) {
        for (int i = 0; i < count; ++i) add(first[i]);
    }
    void add(std::string_view part) { add(part.data(), static_cast<int>(part.size())); }
    void add_zeros(int count) {
        for (int i = 0; i < count; ++i) add('0');
    }
    std::string str() const { return std::string(text_.data(), size_); }

private:
    std::array<char, 21> text_{};
    std::size_t size_ = 0;
};

inline std::string exponent_form(bool negative, EighteenDigits d) {
    const int length = without_trailing_zeros(d, round_half_up(d, 15));
    ShortText text;
    if (negative) text.add('-');
    text.add(d.digits[0]);
    if (length > 1) {
        text.add('.');
        text.add(d.digits.data() + 1, length - 1);
    }
    text.add('E');
    text.add(decimal_text(static_cast<unsigned>(d.exponent - 1)));
    return text.str();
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
    const int length = without_trailing_zeros(d, kept < 18 ? round_half_up(d, kept) : 18);

    ShortText text;
    if (length == 0) {
        text.add('.');
        text.add_zeros(decimals);
        return text.str();
    }
    if (negative) text.add('-');
    if (d.exponent >= 1) {
        const int integer_digits = std::min(length, d.exponent);
        text.add(d.digits.data(), integer_digits);
        text.add_zeros(d.exponent - integer_digits);
        if (length > d.exponent) {
            text.add('.');
            text.add(d.digits.data() + d.exponent, length - d.exponent);
        }
    } else {
        text.add('.');
        text.add_zeros(-d.exponent);
        text.add(d.digits.data(), length);
    }
    return text.str();
}

}  // namespace tavrelo::rules
