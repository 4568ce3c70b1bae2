#pragma once
// Number text: which texts count as numbers and how every double is shown.
// Both conversions are pure, use "." as the decimal point whatever the locale,
// and compute in the extended format (extended.h), so they give the same
// result on every platform.

#include <optional>
#include <string>
#include <string_view>

namespace tavrelo {

// Reads an already trimmed text: [+|-] mantissa [(e|E) [+|-] digits], where the
// mantissa is digits [. digits] or . digits (a lone "." is 0). Only ASCII digits
// count; nothing else is accepted, no blank, no grouping, no "INF" or hex form.
// The digits fold into an extended accumulator (exact up to 19 digits), which is
// then scaled by rounded powers of ten and rounded to double.
//   parse("5.")     -> 5          parse(".e5")    -> 0
//   parse("+.5")    -> 0.5        parse("-0")     -> -0.0
//   parse("1e")     -> 1          parse("1e-400") -> 0 (below the double range)
//   parse("1.2.3")  -> nullopt    parse("1 000")  -> nullopt
//   parse("1e400")  -> nullopt (beyond the double range)
//   parse("1e5000") -> nullopt (written exponent above 4999, either sign)
std::optional<double> parse(std::string_view text);

// Shows value under a pattern "#.#" ... "#.######" (N = the count of "#" after
// the ".", at most N decimals). The value is first written as 18 significant
// digits in extended arithmetic, then rounded half up at N decimals by the
// digit after the last kept one; trailing zeros, a leading "0" and a bare "."
// are never shown. Zero gives the empty text, and so does a value that rounds
// away entirely; a value that rounds to zero but reaches 10^-(N+1) shows "."
// and N zeros. From 10^18 on the pattern is ignored: 15 significant digits and
// an exponent.
//   format("#.##", 1.005)     -> "1"      (the double is 1.00499999999999989...)
//   format("#.##", 2.675)     -> "2.67"   (2.67499999999999982...)
//   format("#.##", 0.0195)    -> ".02"    (its 18 digits are 195000000000000000)
//   format("#.###", 0.0195)   -> ".02"
//   format("#.##", 0.004)     -> ".00"    format("#.##", -0.005) -> "-.01"
//   format("#.######", 4e-7)  -> ".000000"
//   format("#.##", 4e-7)      -> ""
//   format("#.#", 99.999)     -> "100"
//   format("#.##", 1e18)      -> "1E18"   format("#.#", -1e20) -> "-1E20"
//   format("#.#", 1.7976931348623157e308) -> "1.79769313486232E308"
// The result has at most 20 characters under a pattern and 21 in exponent form.
std::string format(std::string_view pattern, double value);

}  // namespace tavrelo
