#pragma once
// A seeded stream of user actions. The same seed gives the same actions on
// every machine, so a failing run is replayed from its seed alone.

#include "soak/action.h"

#include <QString>

#include <cstdint>
#include <random>

namespace soak {

class ActionGenerator {
public:
    explicit ActionGenerator(std::uint64_t seed) : random_(seed) {}

    Action next();

private:
    int below(int bound);  // uniform in [0, bound)
    bool oneIn(int n) { return below(n) == 0; }
    template <class Table>
    auto pickFrom(const Table& table);  // one entry of a table, uniformly
    template <class Table>
    QString pick(const Table& table);   // the same, as text

    QString typedText();
    QString pastedText();
    QString numberText();
    QString longText();
    QString blanks();

    // A fixed engine and hand-written draws: the standard distributions may
    // differ between library versions, the seed must not.
    std::mt19937_64 random_;
};

}  // namespace soak
