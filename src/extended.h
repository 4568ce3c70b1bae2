#pragma once
// Extended: the one arithmetic type of the number rules, a 64-bit significand
// rounded to nearest-even after every operation. The hardware long double where
// it is that format, MPFR everywhere else or when TAVRELO_PORTABLE_EXTENDED is set.
// Both types offer the same operations and give bit-identical results.

#include "extended_mpfr.h"
#include "extended_x87.h"

#include <string>

namespace tavrelo {

#if defined(TAVRELO_HAS_X87_LONG_DOUBLE) && !defined(TAVRELO_PORTABLE_EXTENDED)
using Extended = X87Extended;
#else
using Extended = MpfrExtended;
#endif

// Which path this build computes with, and the floating-point environment it
// depends on (precision control, rounding mode), for test and benchmark logs.
std::string describe_extended_environment();

}  // namespace tavrelo
