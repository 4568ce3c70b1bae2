#pragma once
// Extended: the one arithmetic type of the number rules, a 64-bit significand
// rounded to nearest-even after every operation. The hardware long double where
// it is that format, MPFR everywhere else or when TAVRELO_PORTABLE_EXTENDED is set.
// Both types offer the same operations and give bit-identical results. A build
// whose long double is that format needs MPFR only to compare the two paths
// (TAVRELO_HAS_MPFR); the MinGW-w64 build for Windows leaves it out.

#include "core/extended_x87.h"
#ifdef TAVRELO_HAS_MPFR
#include "core/extended_mpfr.h"
#endif

#include <string>

namespace tavrelo {

#if defined(TAVRELO_HAS_X87_LONG_DOUBLE) && !defined(TAVRELO_PORTABLE_EXTENDED)
using Extended = X87Extended;
#elif defined(TAVRELO_HAS_MPFR)
using Extended = MpfrExtended;
#else
#error "long double is not the 64-bit extended format here: the core needs GNU MPFR"
#endif

// Which path this build computes with, and the floating-point environment it
// depends on (precision control, rounding mode), for test and benchmark logs.
std::string describe_extended_environment();

}  // namespace tavrelo
