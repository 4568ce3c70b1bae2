#pragma once
// The extended format emulated with GNU MPFR, for machines whose long double is
// not the x87 format (MSVC, ARM64, ...): 64-bit significand, the x87 exponent
// range, subnormal results as the x87 produces them, rounding to nearest-even.
// Every operation rounds once, exactly as the hardware format does.

#include <cstdint>  // before mpfr.h, which then declares mpfr_get_uj
#include <mpfr.h>

namespace tavrelo {

class MpfrExtended {
public:
    MpfrExtended();
    explicit MpfrExtended(double value);
    static MpfrExtended from_uint64(std::uint64_t value);
    MpfrExtended(const MpfrExtended& other);
    MpfrExtended& operator=(const MpfrExtended& other);

    // 10^exponent rounded once to the 64-bit significand; exponent is 0..31,
    // a multiple of 32 up to 480, or a multiple of 512 up to 4608.
    static const MpfrExtended& power_of_ten(int exponent);

    friend MpfrExtended operator+(const MpfrExtended& a, const MpfrExtended& b);
    friend MpfrExtended operator-(const MpfrExtended& a, const MpfrExtended& b);
    friend MpfrExtended operator*(const MpfrExtended& a, const MpfrExtended& b);
    friend MpfrExtended operator/(const MpfrExtended& a, const MpfrExtended& b);
    MpfrExtended operator-() const;
    friend bool operator>=(const MpfrExtended& a, const MpfrExtended& b);

    MpfrExtended rounded_to_integer() const;  // ties to even
    bool is_infinite() const;
    // Rounded to nearest-even; infinite when the magnitude rounds to 2^1024 or more.
    double to_double() const;
    // Only for integers in [0, 2^64).
    std::uint64_t to_uint64() const;

    static constexpr mpfr_prec_t kPrecision = 64;

private:
    using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
    static MpfrExtended apply(Operation operation, const MpfrExtended& a, const MpfrExtended& b);
    mpfr_ptr get() { return &number_; }
    mpfr_srcptr get() const { return &number_; }

    static constexpr int kLimbs = (kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
    // The significand lives inside the object, so temporaries never touch the heap.
    mp_limb_t limbs_[kLimbs];
    __mpfr_struct number_;
};

}  // namespace tavrelo
