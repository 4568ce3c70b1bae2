#pragma once
// A console reporter that also keeps the time of every benchmark and, once
// all have run, prints how chosen pairs of them compare as a Markdown table.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace tavrelo::bench {

// time(numerator) / time(denominator), and the bound it should keep.
struct Ratio {
    enum class Goal { AtLeast, AtMost };
    std::string label;
    std::string numerator;
    std::string denominator;
    Goal goal;
    double bound;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<Ratio> ratios);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<Ratio> ratios_;
    // CPU seconds per iteration of the fastest repetition: the figures least
    // disturbed by whatever else shares the machine (every benchmark here runs
    // on one thread, so CPU time is all its work).
    std::map<std::string, double> seconds_;
};

}  // namespace tavrelo::bench
