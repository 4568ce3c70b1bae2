#pragma once
// What the window ought to show, worked out in the test from the core's
// parse, percentages and format and from the window's text tables written out
// here again, so that a slip in the window's own wiring or tables shows.

#include <QString>

#include <array>

namespace soak {

enum class Outcome {
    Empty,     // a field is empty: no calculation, results "..."
    Computed,  // results and sentences written
    Overflow,  // a result beyond the double range: results stay "..."
};

struct ExpectedRun {
    Outcome outcome = Outcome::Empty;
    bool parseFailed = false;
    std::array<QString, 3> results;    // lbl_v1_result, lbl_d_minus, lbl_d_plus
    std::array<QString, 3> sentences;  // gb1_3, gb_discount_minus, gb_disc_plus
};

// One recalculation of normalised field texts under pattern, in the language.
ExpectedRun expectedRun(const QString& number, const QString& percent, const QString& pattern, bool russian);

// The captions of the three result group boxes before any sentence replaces them.
std::array<QString, 3> defaultResultCaptions(bool russian);

// The title without the version, as the header label shows it.
QString bareTitle(bool russian);
QString versionSuffix();
QString invalidInputMessage(bool russian);
QString overflowReport();

}  // namespace soak
