/*
 * Builds a single log line, its parts joined by "; ": the arithmetic type in use and compile-time
 * float constants, then the rounding mode and x87 control word as they stand in the calling
 * thread.
 */
#include "core/extended.h"

#include <cfenv>
#include <cfloat>

namespace tavrelo {
namespace {

std::string rounding_mode_name() {
    // A platform defines only the modes it supports, hence the guards; a negative failure value
    // from fegetround ends in "unknown".
    switch (std::fegetround()) {
        case FE_TONEAREST: return "to nearest";
#ifdef FE_DOWNWARD
        case FE_DOWNWARD: return "downward";
#endif
#ifdef FE_UPWARD
        case FE_UPWARD: return "upward";
#endif
#ifdef FE_TOWARDZERO
        case FE_TOWARDZERO: return "toward zero";
#endif
        default: return "unknown";
    }
}

}  // namespace

std::string describe_extended_environment() {
#ifdef TAVRELO_HAS_MPFR
    // With MPFR built in, Extended may still be the x87 type, so the type itself decides.
    std::string text = std::is_same_v<Extended, MpfrExtended>
                           ? "extended path: MPFR " + std::string(mpfr_get_version()) + " at 64 bits"
                           : std::string("extended path: x87 long double");
#else
    std::string text = "extended path: x87 long double (no MPFR in this build)";
#endif
    text += "; LDBL_MANT_DIG=" + std::to_string(LDBL_MANT_DIG);
    text += "; FLT_EVAL_METHOD=" + std::to_string(FLT_EVAL_METHOD);
    text += "; rounding " + rounding_mode_name();
#if defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__))
    unsigned short control_word = 0;
    // Only reads the control word: 0x037F, for example, gives 0x037F >> 8 = 3.
    __asm__ volatile("fnstcw %0" : "=m"(control_word));
    // Bits 8-9: 3 = 64-bit significand, 2 = 53 bits, 0 = 24 bits.
    text += "; x87 precision control=" + std::to_string((control_word >> 8) & 3);
#endif
    return text;
}

}  // namespace tavrelo
