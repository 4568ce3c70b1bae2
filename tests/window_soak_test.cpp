// The real window under a long run of random user actions, checked after
// every one. TAVRELO_SOAK_ACTIONS sets the length (20,000 by default) and
// TAVRELO_SOAK_SEED the seed; TAVRELO_SOAK_MAX_RSS_GROWTH_KB, when set, bounds
// how far resident memory may grow from action 1,000 to the end. A failure
// prints the seed and the shortest list of actions found that still fails.

#include "soak/action_generator.h"
#include "soak/resident_memory.h"
#include "soak/session.h"
#include "soak/shrink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using soak::Action;
using soak::Violation;

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 0) : fallback;
}

std::vector<Action> firstActions(std::uint64_t seed, std::size_t count) {
    soak::ActionGenerator generator(seed);
    std::vector<Action> actions;
    actions.reserve(count);
    while (actions.size() < count)
        actions.push_back(generator.next());
    return actions;
}

// Replays on fresh windows, keeping only lists that break the same promise.
// Shrinking stops improving after a few minutes; what it has by then is printed.
std::vector<Action> shortestReproducer(const std::vector<Action>& failing, const Violation& violation) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    const auto fails = [&](const std::vector<Action>& actions) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        const auto found = soak::replay(actions);
        return found && found->invariant == violation.invariant;
    };
    return soak::minimiseFailing(soak::shortestFailingTail(failing, fails), fails);
}

void reportFailure(std::uint64_t seed, std::size_t index, const Violation& violation) {
    const std::vector<Action> reproducer = shortestReproducer(firstActions(seed, index + 1), violation);
    std::string report = "Seed " + std::to_string(seed) + ", action " + std::to_string(index + 1) + ": " +
                         violation.invariant + ": " + violation.detail + "\nShortest reproducer (" +
                         std::to_string(reproducer.size()) + " actions on a fresh window):\n";
    for (const Action& action : reproducer)
        report += "  " + soak::describe(action) + "\n";
    if (const auto replayed = soak::replay(reproducer))
        report += "It fails with: " + replayed->invariant + ": " + replayed->detail + "\n";
    ADD_FAILURE() << report;
}

TEST(WindowSoak, RandomUserActionsKeepTheWindowConsistent) {
    const std::uint64_t seed = fromEnvironment("TAVRELO_SOAK_SEED", 20120530);
    const std::size_t count = fromEnvironment("TAVRELO_SOAK_ACTIONS", 20000);
    std::printf("soak: seed %llu, %zu actions\n", static_cast<unsigned long long>(seed), count);

    soak::Session session;
    soak::ActionGenerator generator(seed);
    long residentAfterWarmUp = -1;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < count; ++i) {
        if (const auto violation = session.perform(generator.next())) {
            reportFailure(seed, i, *violation);
            return;
        }
        if (i + 1 == 1000) {
            residentAfterWarmUp = soak::residentKilobytes();
            std::printf("soak: resident memory after 1000 actions: %ld kB\n", residentAfterWarmUp);
        } else if ((i + 1) % 25000 == 0) {
            // The course of the figure tells a cache that fills up from a leak.
            std::printf("soak: resident memory after %zu actions: %ld kB\n", i + 1, soak::residentKilobytes());
            std::fflush(stdout);
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const long residentAtEnd = soak::residentKilobytes();
    std::printf("soak: %zu actions in %.1f s, %.0f actions per second\n", count, elapsed.count(),
                static_cast<double>(count) / elapsed.count());
    // Long pastes stay in the fields, and their text layout is part of the memory in use.
    std::printf("soak: resident memory at the end: %ld kB, the fields holding %lld and %lld characters\n",
                residentAtEnd, static_cast<long long>(session.window().edNumber->text().size()),
                static_cast<long long>(session.window().edPercent->text().size()));

    if (const char* limit = std::getenv("TAVRELO_SOAK_MAX_RSS_GROWTH_KB")) {
        ASSERT_GE(residentAfterWarmUp, 0) << "the run is shorter than 1000 actions or VmRSS is not reported";
        EXPECT_LE(residentAtEnd - residentAfterWarmUp, std::atol(limit))
            << "resident memory grew from " << residentAfterWarmUp << " kB to " << residentAtEnd << " kB";
    }
}

// The shrinker on a fault that needs two steps in order among many others.
TEST(WindowSoakShrinker, FindsTheTwoStepsThatFailTogether) {
    std::vector<int> steps(500);
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i] = static_cast<int>(i);
    const auto fails = [](const std::vector<int>& list) {
        const auto first = std::find(list.begin(), list.end(), 120);
        return first != list.end() && std::find(first, list.end(), 377) != list.end();
    };
    const auto tail = soak::shortestFailingTail(steps, fails);
    EXPECT_EQ(tail.front(), 120);
    EXPECT_EQ(soak::minimiseFailing(tail, fails), (std::vector<int>{120, 377}));
}

// The checker must see a wrong display; a soak that cannot fail proves nothing.
TEST(WindowSoakChecker, NoticesAResultThatDoesNotMatchTheFields) {
    soak::Session session;
    const auto paste = [](soak::Field field, const char* text) {
        return Action{soak::ActionKind::Paste, field, QString::fromUtf8(text), 0, 0};
    };
    ASSERT_FALSE(session.perform(paste(soak::Field::Number, " 200 ")));
    ASSERT_FALSE(session.perform(paste(soak::Field::Percent, "15")));
    EXPECT_EQ(session.window().lbl_d_plus->text(), "230");

    session.window().lbl_d_plus->setText("231");
    const auto violation = session.perform(Action{soak::ActionKind::ClickResult, soak::Field::Number, {}, 0, 2});
    ASSERT_TRUE(violation);
    EXPECT_EQ(violation->invariant, "results");
}

}  // namespace
