#pragma once
// The extended format as the compiler's own long double, where that type is the
// x87 format: 64-bit significand, 15-bit exponent, rounding to nearest-even.

#include <cfloat>

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define TAVRELO_HAS_X87_LONG_DOUBLE 1

#include <cmath>
#include <cstdint>

namespace tavrelo {

class X87Extended {
public:
    constexpr X87Extended() = default;
    constexpr explicit X87Extended(double value) : value_(value) {}
    static constexpr X87Extended from_uint64(std::uint64_t value) { return X87Extended(static_cast<long double>(value)); }

    // 10^exponent rounded once to the 64-bit significand; exponent is 0..31,
    // a multiple of 32 up to 480, or a multiple of 512 up to 4608.
    static X87Extended power_of_ten(int exponent);

    friend X87Extended operator+(X87Extended a, X87Extended b) { return X87Extended(a.value_ + b.value_); }
    friend X87Extended operator-(X87Extended a, X87Extended b) { return X87Extended(a.value_ - b.value_); }
    friend X87Extended operator*(X87Extended a, X87Extended b) { return X87Extended(a.value_ * b.value_); }
    friend X87Extended operator/(X87Extended a, X87Extended b) { return X87Extended(a.value_ / b.value_); }
    X87Extended operator-() const { return X87Extended(-value_); }
    friend bool operator>=(X87Extended a, X87Extended b) { return a.value_ >= b.value_; }

    // rintl, not nearbyintl: the same result under round-to-nearest, without
    // saving and restoring the exception flags on every call.
    X87Extended rounded_to_integer() const { return X87Extended(std::rintl(value_)); }
    bool is_infinite() const { return std::isinf(value_); }
    // Rounded to nearest-even; infinite when the magnitude rounds to 2^1024 or more.
    double to_double() const { return static_cast<double>(value_); }
    // Only for integers in [0, 2^64).
    std::uint64_t to_uint64() const { return static_cast<std::uint64_t>(value_); }

private:
    constexpr explicit X87Extended(long double value) : value_(value) {}
    long double value_ = 0.0L;
};

}  // namespace tavrelo

#endif
