#pragma once
// The three results of the calculator from a number and a percent.

#include <stdexcept>

namespace tavrelo {

struct Percentages {
    double res;   // number * percent / 100
    double less;  // number - res
    double plus;  // number + res
};

// Raised when a result lies outside the range of a double.
class FloatingPointOverflow : public std::overflow_error {
public:
    FloatingPointOverflow() : std::overflow_error("Floating point overflow") {}
};

// The product and the quotient by 100 are computed in the extended format and
// rounded to double once; less and plus start from that rounded res, each
// computed in the extended format and rounded to double. Throws
// FloatingPointOverflow when a rounded result is beyond the double range;
// results below it become subnormal or zero.
//   percentages(200, 15)       -> {30, 170, 230}
//   percentages(200, -10)      -> {-20, 220, 180}
//   percentages(1e300, 1e300)  -> throws FloatingPointOverflow
Percentages percentages(double number, double percent);

}  // namespace tavrelo
