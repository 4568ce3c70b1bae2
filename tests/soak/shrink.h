#pragma once
// Shortens a failing list of steps to a short one that still fails, for a
// report a developer can replay by hand. fails(list) replays list from the
// start and says whether it still shows the same failure.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace soak {

// The shortest tail of failing that fails on its own. Faults that show in the
// state the last few steps leave need no history, and a short tail makes the
// search below cheap.
template <class Step, class Fails>
std::vector<Step> shortestFailingTail(const std::vector<Step>& failing, Fails fails) {
    std::size_t good = 0;  // longest tail known to pass
    std::size_t length = 1;
    while (length < failing.size() && !fails(std::vector<Step>(failing.end() - static_cast<std::ptrdiff_t>(length), failing.end()))) {
        good = length;
        length = std::min(2 * length, failing.size());
    }
    // Between a passing and a failing tail, halve the gap.
    while (length - good > 1) {
        const std::size_t middle = good + (length - good) / 2;
        if (fails(std::vector<Step>(failing.end() - static_cast<std::ptrdiff_t>(middle), failing.end())))
            length = middle;
        else
            good = middle;
    }
    return std::vector<Step>(failing.end() - static_cast<std::ptrdiff_t>(length), failing.end());
}

// Delta debugging (Zeller's ddmin): remove ever smaller chunks while the rest
// still fails. The result fails, and no single step can be left out of it.
template <class Step, class Fails>
std::vector<Step> minimiseFailing(std::vector<Step> failing, Fails fails) {
    std::size_t chunks = 2;
    while (failing.size() >= 2) {
        const std::size_t chunk = (failing.size() + chunks - 1) / chunks;
        bool removed = false;
        for (std::size_t start = 0; start < failing.size(); start += chunk) {
            std::vector<Step> rest(failing.begin(), failing.begin() + static_cast<std::ptrdiff_t>(start));
            rest.insert(rest.end(), failing.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, failing.size())),
                        failing.end());
            if (fails(rest)) {
                failing = std::move(rest);
                chunks = std::max<std::size_t>(chunks - 1, 2);
                removed = true;
                break;
            }
        }
        if (!removed) {
            if (chunk == 1)
                break;
            chunks = std::min(2 * chunks, failing.size());
        }
    }
    return failing;
}

}  // namespace soak
