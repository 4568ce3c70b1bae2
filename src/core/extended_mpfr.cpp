#include "core/extended_mpfr.h"

#include <array>
#include <cassert>

namespace tavrelo {
namespace {

// MPFR counts exponents for a significand in [1/2, 1). The smallest x87
// subnormal is 2^-16445 = 0.5 * 2^-16444 and the largest finite value lies
// just below 2^16384; mpfr_subnormalize then treats everything below
// 2^(emin + precision - 2) = 2^-16382 as subnormal, like the x87.
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;

// The exponent range is MPFR's per-thread state, and nothing else in the
// program sets it: set it once per thread, before the first operation.
void use_x87_exponent_range() {
    thread_local const bool set = [] {
        mpfr_set_emin(kMinExponent);
        mpfr_set_emax(kMaxExponent);
        return true;
    }();
    (void)set;
}

}  // namespace

MpfrExtended::MpfrExtended() {
    mpfr_custom_init(limbs_, kPrecision);
    mpfr_custom_init_set(&number_, MPFR_ZERO_KIND, 0, kPrecision, limbs_);
}

MpfrExtended::MpfrExtended(double value) : MpfrExtended() {
    mpfr_set_d(get(), value, MPFR_RNDN);  // exact: every double fits
}

MpfrExtended MpfrExtended::from_uint64(std::uint64_t value) {
    MpfrExtended result;
    mpfr_set_uj(result.get(), value, MPFR_RNDN);  // exact: 64 bits fit
    return result;
}

MpfrExtended::MpfrExtended(const MpfrExtended& other) : MpfrExtended() {
    mpfr_set(get(), other.get(), MPFR_RNDN);
}

MpfrExtended& MpfrExtended::operator=(const MpfrExtended& other) {
    mpfr_set(get(), other.get(), MPFR_RNDN);
    return *this;
}

const MpfrExtended& MpfrExtended::power_of_ten(int exponent) {
    // The exact power rounded once: MPFR rounds the true result of 10^k.
    static const auto table = [] {
        std::array<MpfrExtended, 32 + 16 + 10> powers;
        auto set = [](MpfrExtended& power, int k) {
            use_x87_exponent_range();
            mpfr_ui_pow_ui(power.get(), 10, static_cast<unsigned long>(k), MPFR_RNDN);
        };
        for (int i = 0; i < 32; ++i) set(powers[i], i);
        for (int i = 0; i < 16; ++i) set(powers[32 + i], 32 * i);
        for (int i = 0; i < 10; ++i) set(powers[48 + i], 512 * i);
        return powers;
    }();
    if (exponent < 32) return table[exponent];
    if (exponent < 512) {
        assert(exponent % 32 == 0);
        return table[32 + exponent / 32];
    }
    assert(exponent % 512 == 0 && exponent / 512 < 10);
    return table[48 + exponent / 512];
}

MpfrExtended MpfrExtended::apply(Operation operation, const MpfrExtended& a, const MpfrExtended& b) {
    use_x87_exponent_range();
    MpfrExtended result;
    const int ternary = operation(result.get(), a.get(), b.get(), MPFR_RNDN);
    mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
    return result;
}

MpfrExtended operator+(const MpfrExtended& a, const MpfrExtended& b) { return MpfrExtended::apply(mpfr_add, a, b); }
MpfrExtended operator-(const MpfrExtended& a, const MpfrExtended& b) { return MpfrExtended::apply(mpfr_sub, a, b); }
MpfrExtended operator*(const MpfrExtended& a, const MpfrExtended& b) { return MpfrExtended::apply(mpfr_mul, a, b); }
MpfrExtended operator/(const MpfrExtended& a, const MpfrExtended& b) { return MpfrExtended::apply(mpfr_div, a, b); }

MpfrExtended MpfrExtended::operator-() const {
    MpfrExtended result;
    mpfr_neg(result.get(), get(), MPFR_RNDN);
    return result;
}

bool operator>=(const MpfrExtended& a, const MpfrExtended& b) { return mpfr_greaterequal_p(a.get(), b.get()) != 0; }

MpfrExtended MpfrExtended::rounded_to_integer() const {
    MpfrExtended result;
    mpfr_rint(result.get(), get(), MPFR_RNDN);  // MPFR_RNDN breaks ties to even, as the x87 does
    return result;
}

bool MpfrExtended::is_infinite() const { return mpfr_inf_p(get()) != 0; }

double MpfrExtended::to_double() const { return mpfr_get_d(get(), MPFR_RNDN); }

std::uint64_t MpfrExtended::to_uint64() const { return mpfr_get_uj(get(), MPFR_RNDN); }

}  // namespace tavrelo
