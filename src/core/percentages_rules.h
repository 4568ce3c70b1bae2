#pragma once
// The percentage arithmetic written once for any extended type.

#include "core/percentages.h"

#include <cmath>

namespace tavrelo::rules {

// Rounds to double as a store does, failing where the hardware raises its
// overflow exception: a finite value whose rounding leaves the double range.
template <class Ext>
double store(const Ext& value) {
    const double stored = value.to_double();
    if (std::isinf(stored) && !value.is_infinite()) throw FloatingPointOverflow();
    return stored;
}

template <class Ext>
Percentages percentages_with(double number, double percent) {
    const Ext extended_number(number);
    const double res = store((extended_number * Ext(percent)) / Ext::power_of_ten(2));
    const Ext extended_res(res);
    const double less = store(extended_number - extended_res);
    const double plus = store(extended_number + extended_res);
    return {res, less, plus};
}

}  // namespace tavrelo::rules
