// Answers the reference check's questions through the public core API, one
// line per question:
//   parse <text>                 -> refused | <double bits in hex>
//   format <pattern> <bits>      -> [<text>]
//   percentages <bits> <bits>    -> overflow | <bits> <bits> <bits>

#include "core/number_text.h"
#include "core/percentages.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace {

// The bits are copied with memcpy because reading them through a cast pointer would break the
// aliasing rules. For example, 3ff0000000000000 becomes 1.0.
double from_bits(const std::string& hex) {
    const std::uint64_t bits = std::stoull(hex, nullptr, 16);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Padding to 16 digits gives each double one fixed spelling, and -0.0 (8000000000000000) stays
// distinct from 0.0.
std::string bits_of(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char text[20];
    std::snprintf(text, sizeof text, "%016" PRIx64, bits);
    return text;
}

// Only the first space ends the verb, so blanks inside or after a text to parse reach the parser
// untouched. A verb other than parse or format is treated as percentages.
std::string answer(const std::string& line) {
    const auto space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (verb == "parse") {
        const auto value = tavrelo::parse(rest);
        return value ? bits_of(*value) : "refused";
    }
    const auto second = rest.find(' ');
    const std::string first_word = rest.substr(0, second);
    const std::string second_word = rest.substr(second + 1);
    // The brackets keep an empty result visible on its line.
    if (verb == "format") return "[" + tavrelo::format(first_word, from_bits(second_word)) + "]";
    try {
        const auto r = tavrelo::percentages(from_bits(first_word), from_bits(second_word));
        return bits_of(r.res) + " " + bits_of(r.less) + " " + bits_of(r.plus);
    } catch (const tavrelo::FloatingPointOverflow&) {
        return "overflow";
    }
}

}  // namespace

// Writes one answer per input line, in order, until the input ends.
int main() {
    std::ios::sync_with_stdio(false);
    for (std::string line; std::getline(std::cin, line);) std::cout << answer(line) << '\n';
}
