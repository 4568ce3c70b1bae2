#pragma once
// Scaling by a power of ten the way the number rules do it: at most three
// factors, 10^(m mod 32), 10^(32 * ((m div 32) mod 16)) and 10^(512 * (m div 512)),
// each the exact power rounded once to the extended format, each step rounded.

#include <cstdlib>

namespace tavrelo {

// Multiplies x by 10^n for n > 0, divides it by 10^-n for n < 0.
// |n| must stay below 5120 (the largest factor is 10^4608).
template <class Ext>
Ext scale_by_power_of_ten(Ext x, int n) {
    const int magnitude = std::abs(n);
    const int factors[3] = {magnitude % 32, 32 * ((magnitude / 32) % 16), 512 * (magnitude / 512)};
    for (const int factor : factors) {
        if (factor == 0) continue;
        const auto& power = Ext::power_of_ten(factor);
        x = n > 0 ? x * power : x / power;
    }
    return x;
}

}  // namespace tavrelo
