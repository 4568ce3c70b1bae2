// The core's number text and percentages on both arithmetic paths, next to the
// C library's conversions, all on the same realistic inputs; then the ratios
// the project keeps an eye on.

#include "core/extended.h"
#include "core/number_text_rules.h"
#include "core/percentages_rules.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <mpfr.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using tavrelo::bench::Ratio;

// What people type into the calculator: prices, percents, a few long or
// exponent forms, and one text past the 19 digits that fold exactly.
const std::vector<std::string> kTexts = {
    "200",      "12.5",         "33.33333",        "-0.005",     "1234567.891",
    "1e-3",     "9.99e18",      "0.0195",          "2.675",      "19999.99",
    "-98765.4321e-2", "0.000123456789", "3.14159265358979323846", "750000000000.25"};

std::vector<double> doubles_of(const std::vector<std::string>& texts) {
    std::vector<double> values;
    for (const std::string& text : texts) values.push_back(std::strtod(text.c_str(), nullptr));
    return values;
}

const std::vector<double> kValues = doubles_of(kTexts);
const std::vector<double> kPercents = {15, 12.5, 33.33333, -10, 0.5, 200};

void count_items(benchmark::State& state, std::size_t per_iteration) {
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(per_iteration));
}

template <class Ext>
void parse_rules(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : kTexts) benchmark::DoNotOptimize(tavrelo::rules::parse_with<Ext>(text));
    }
    count_items(state, kTexts.size());
}

void parse_strtod(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : kTexts) benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
    }
    count_items(state, kTexts.size());
}

template <class Ext>
void format_rules(benchmark::State& state, const char* pattern) {
    for (auto _ : state) {
        for (const double value : kValues) benchmark::DoNotOptimize(tavrelo::rules::format_with<Ext>(pattern, value));
    }
    count_items(state, kValues.size());
}

void format_snprintf(benchmark::State& state, int decimals) {
    char text[64];
    for (auto _ : state) {
        for (const double value : kValues) {
            benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.*f", decimals, value));
            benchmark::ClobberMemory();
        }
    }
    count_items(state, kValues.size());
}

template <class Ext>
void percentages_rules(benchmark::State& state) {
    for (auto _ : state) {
        for (const double number : kValues) {
            for (const double percent : kPercents) {
                benchmark::DoNotOptimize(tavrelo::rules::percentages_with<Ext>(number, percent));
            }
        }
    }
    count_items(state, kValues.size() * kPercents.size());
}

struct Pattern {
    const char* text;
    int decimals;
};
constexpr Pattern kPatterns[] = {{"#.##", 2}, {"#.######", 6}};

std::string format_name(const Pattern& pattern, const char* path) { return std::string("format ") + pattern.text + "/" + path; }
std::string snprintf_name(const Pattern& pattern) { return "snprintf %." + std::to_string(pattern.decimals) + "f"; }

template <class Ext>
void register_path(const char* path) {
    benchmark::RegisterBenchmark((std::string("parse/") + path).c_str(), parse_rules<Ext>);
    for (const Pattern& pattern : kPatterns) {
        benchmark::RegisterBenchmark(format_name(pattern, path).c_str(), format_rules<Ext>, pattern.text);
    }
    benchmark::RegisterBenchmark((std::string("percentages/") + path).c_str(), percentages_rules<Ext>);
}

void register_benchmarks() {
    benchmark::RegisterBenchmark("strtod", parse_strtod);
    for (const Pattern& pattern : kPatterns) {
        benchmark::RegisterBenchmark(snprintf_name(pattern).c_str(), format_snprintf, pattern.decimals);
    }
#ifdef TAVRELO_HAS_X87_LONG_DOUBLE
    register_path<tavrelo::X87Extended>("x87");
#endif
    register_path<tavrelo::MpfrExtended>("mpfr");
}

// The x87 path is the one users run; MPFR stands in where there is no x87
// and must not make the window sluggish.
std::vector<Ratio> tracked_ratios() {
    constexpr double kMpfrSlowdownAllowed = 20;
    std::vector<Ratio> ratios;
    for (const Pattern& pattern : kPatterns) {
        ratios.push_back({snprintf_name(pattern) + " / format " + pattern.text + " (x87): speed-up",
                          snprintf_name(pattern), format_name(pattern, "x87"), Ratio::Goal::AtLeast, 2});
    }
    ratios.push_back({"strtod / parse (x87): speed-up", "strtod", "parse/x87", Ratio::Goal::AtLeast, 1});
    ratios.push_back({"parse: MPFR / x87", "parse/mpfr", "parse/x87", Ratio::Goal::AtMost, kMpfrSlowdownAllowed});
    for (const Pattern& pattern : kPatterns) {
        ratios.push_back({std::string("format ") + pattern.text + ": MPFR / x87", format_name(pattern, "mpfr"),
                          format_name(pattern, "x87"), Ratio::Goal::AtMost, kMpfrSlowdownAllowed});
    }
    ratios.push_back({"percentages: MPFR / x87", "percentages/mpfr", "percentages/x87", Ratio::Goal::AtMost,
                      kMpfrSlowdownAllowed});
    return ratios;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::AddCustomContext("extended environment", tavrelo::describe_extended_environment());
    benchmark::AddCustomContext("mpfr", mpfr_get_version());
    register_benchmarks();
    tavrelo::bench::RatioReporter reporter(tracked_ratios());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
