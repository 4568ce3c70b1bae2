// The x87 long double and the MPFR emulation side by side: every operation the
// rules use, then parse, format and percentages as wholes, over millions of
// random operands concentrated where rounding is hard (ties, carries, the
// edges of the double and extended ranges). Any difference is a bug in the
// emulation.

#include "core/extended.h"
#include "core/number_text_rules.h"
#include "core/percentages_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#ifndef TAVRELO_HAS_X87_LONG_DOUBLE
TEST(ExtendedPaths, NeedTheX87Format) { GTEST_SKIP() << "this compiler's long double is not the x87 format"; }
#elif !defined(TAVRELO_HAS_MPFR)
TEST(ExtendedPaths, NeedMpfr) { GTEST_SKIP() << "this build has no MPFR path to compare with"; }
#else

namespace {

using tavrelo::MpfrExtended;
using tavrelo::X87Extended;

constexpr int kOperandsPerOperation = 1'000'000;

std::uint64_t bits_of(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double from_bits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Doubles of every kind: random bit patterns over the whole range, values at
// the edges of the double range, small integers and short decimals (whose
// products and quotients land on or near ties), and neighbours of each.
class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : random_(seed) {}

    double next() {
        switch (random_() % 6) {
            case 0: return from_bits((random_() & ~(std::uint64_t{0x7ff} << 52)) | (random_() % 0x7ff) << 52);
            case 1: return edge_of_range();
            case 2: return static_cast<double>(static_cast<std::int64_t>(random_() % 2'000'001) - 1'000'000);
            case 3: return short_decimal();
            case 4: return from_bits(bits_of(short_decimal()) + (random_() % 5) - 2);
            default: return std::ldexp(1.0 + static_cast<double>(random_() % 1024) / 1024, int(random_() % 2098) - 1075);
        }
    }
    std::mt19937_64& random() { return random_; }

private:
    double edge_of_range() {
        const double edges[] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(), 1e308, 1e-308, 1e-320, 1e154, 1e-154};
        const std::uint64_t walk = random_() % 4096;
        const double edge = edges[random_() % std::size(edges)];
        const double value = from_bits(random_() % 2 ? bits_of(edge) - walk : bits_of(edge) + walk);
        return std::isfinite(value) ? (random_() % 2 ? -value : value) : edge;
    }
    double short_decimal() {
        const double mantissa = static_cast<double>(random_() % 100'000'000);
        const double divisors[] = {1, 10, 100, 1000, 1e4, 1e5, 1e6, 1e7, 1e8};
        const double value = mantissa / divisors[random_() % std::size(divisors)];
        return random_() % 2 ? -value : value;
    }
    std::mt19937_64 random_;
};

template <class Operation>
void expect_same_on_both_paths(const char* name, Operation operation, std::uint64_t seed) {
    OperandSource operands(seed);
    int mismatches = 0;
    for (int i = 0; i < kOperandsPerOperation && mismatches < 10; ++i) {
        const double a = operands.next();
        const double b = operands.next();
        const std::string x87 = operation.template run<X87Extended>(a, b);
        const std::string mpfr = operation.template run<MpfrExtended>(a, b);
        if (x87 != mpfr) {
            ++mismatches;
            ADD_FAILURE() << name << "(" << std::hexfloat << a << ", " << b << "): x87 " << x87 << ", MPFR " << mpfr;
        }
    }
}

std::string bits_text(double value) { return std::to_string(bits_of(value)); }

// Each operation of the rules, its result rounded to double twice over: once
// straight, once after scaling back by 2^k, so that bits below double
// precision also have to agree.
template <class Ext>
std::string extended_bits(const Ext& value) {
    const double high = value.to_double();
    const Ext rest = value - Ext(high);
    return bits_text(high) + ":" + bits_text((rest * Ext(std::ldexp(1.0, 60))).to_double());
}

#define ARITHMETIC_OPERATION(NAME, EXPRESSION)                                   \
    struct NAME {                                                                \
        template <class Ext>                                                     \
        std::string run(double a, double b) const {                              \
            const Ext x(a), y(b);                                                \
            (void)y;                                                             \
            return extended_bits<Ext>(EXPRESSION);                               \
        }                                                                        \
    }

ARITHMETIC_OPERATION(Sum, x + y);
ARITHMETIC_OPERATION(Difference, x - y);
ARITHMETIC_OPERATION(Product, x * y);
ARITHMETIC_OPERATION(Quotient, x / y);
ARITHMETIC_OPERATION(ProductThenPercent, (x * y) / Ext::power_of_ten(2));
ARITHMETIC_OPERATION(Tie, (x * Ext::power_of_ten(1) + y).rounded_to_integer());

struct DoubleRounding {
    template <class Ext>
    std::string run(double a, double b) const {
        // Products of two doubles have up to 106 bits: rounding them to 64 and
        // then to 53 bits exercises both roundings, subnormals included.
        return bits_text((Ext(a) * Ext(std::ldexp(b, -1022))).to_double());
    }
};

struct Scaling {
    template <class Ext>
    std::string run(double a, double b) const {
        const int n = static_cast<int>(bits_of(b) % 10'239) - 5119;
        return extended_bits<Ext>(tavrelo::scale_by_power_of_ten(Ext(a), n));
    }
};

struct ScalingThroughExtendedSubnormals {
    template <class Ext>
    std::string run(double a, double b) const {
        // Down into the x87 subnormal range (below 2^-16382) and back up, so the
        // bits lost there show.
        const int down = 4600 + static_cast<int>(bits_of(b) % 519);
        const Ext deep = tavrelo::scale_by_power_of_ten(Ext(a), -down);
        return extended_bits<Ext>(tavrelo::scale_by_power_of_ten(deep, down));
    }
};

struct Format {
    template <class Ext>
    std::string run(double a, double b) const {
        const char* const patterns[] = {"#.#", "#.##", "#.###", "#.####", "#.#####", "#.######"};
        return tavrelo::rules::format_with<Ext>(patterns[bits_of(b) % 6], a);
    }
};

struct Parse {
    template <class Ext>
    std::string run(double a, double b) const {
        // Digits near and beyond 19 significant ones, with exponents across the whole range.
        const std::uint64_t bits = bits_of(a) ^ bits_of(b);
        std::string text = std::to_string(bits % 10'000'000'000'000'000'000ULL);
        text += std::to_string(bits_of(b) % 1000);
        const auto point = static_cast<std::size_t>(bits_of(a) % (text.size() + 1));
        text.insert(point, ".");
        text += "e" + std::to_string(static_cast<int>(bits_of(b) % 9999) - 4999);
        const auto value = tavrelo::rules::parse_with<Ext>(text);
        return value ? bits_text(*value) : "refused";
    }
};

struct Percentages {
    template <class Ext>
    std::string run(double a, double b) const {
        try {
            const auto result = tavrelo::rules::percentages_with<Ext>(a, b);
            return bits_text(result.res) + " " + bits_text(result.less) + " " + bits_text(result.plus);
        } catch (const tavrelo::FloatingPointOverflow&) {
            return "overflow";
        }
    }
};

TEST(ExtendedPaths, ArithmeticAgrees) {
    expect_same_on_both_paths("sum", Sum{}, 1);
    expect_same_on_both_paths("difference", Difference{}, 2);
    expect_same_on_both_paths("product", Product{}, 3);
    expect_same_on_both_paths("quotient", Quotient{}, 4);
    expect_same_on_both_paths("percent", ProductThenPercent{}, 5);
    expect_same_on_both_paths("rint", Tie{}, 6);
    expect_same_on_both_paths("double rounding", DoubleRounding{}, 7);
    expect_same_on_both_paths("scaling", Scaling{}, 8);
    expect_same_on_both_paths("extended subnormals", ScalingThroughExtendedSubnormals{}, 12);
}

TEST(ExtendedPaths, NumberTextAgrees) {
    expect_same_on_both_paths("format", Format{}, 9);
    expect_same_on_both_paths("parse", Parse{}, 10);
}

TEST(ExtendedPaths, PercentagesAgree) { expect_same_on_both_paths("percentages", Percentages{}, 11); }

TEST(ExtendedPaths, PowersOfTenAgree) {
    for (int k = 0; k < 32; ++k) {
        EXPECT_EQ(extended_bits(X87Extended::power_of_ten(k)), extended_bits(MpfrExtended::power_of_ten(k))) << k;
    }
    for (int k = 32; k < 512; k += 32) {
        EXPECT_EQ(extended_bits(X87Extended::power_of_ten(k) / X87Extended::power_of_ten(k)),
                  extended_bits(MpfrExtended::power_of_ten(k) / MpfrExtended::power_of_ten(k)));
        EXPECT_EQ(extended_bits(X87Extended(1.0) / X87Extended::power_of_ten(k)),
                  extended_bits(MpfrExtended(1.0) / MpfrExtended::power_of_ten(k))) << k;
    }
    for (int k = 512; k <= 4608; k += 512) {
        EXPECT_EQ(extended_bits(X87Extended(1e300) / X87Extended::power_of_ten(k) * X87Extended::power_of_ten(k)),
                  extended_bits(MpfrExtended(1e300) / MpfrExtended::power_of_ten(k) * MpfrExtended::power_of_ten(k)))
            << k;
    }
}

}  // namespace

#endif
