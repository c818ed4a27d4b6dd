// Long seeded runs of random input against the real window, every invariant
// checked after every event.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include <QShortcut>

#include "event_generator.h"
#include "random_run.h"
#include "run_log.h"

namespace orvandel {
namespace {

constexpr int kEventsPerSeed = 3000;

void ExpectRunHolds(std::uint64_t seed, int events) {
    RunStatistics statistics;
    const auto failure = RunRandomEvents(seed, events, statistics);
    // Printed before the failure is added, so a run that broke off still shows what it had
    // covered.
    std::cout << "seed " << seed << ": " << statistics.Summary() << "\n";
    if (failure) ADD_FAILURE() << *failure;
}

class RandomEvents : public testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomEvents, EveryInvariantHoldsAfterEveryEvent) {
    ExpectRunHolds(GetParam(), kEventsPerSeed);
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomEvents, testing::Values(1, 2, 3, 4, 5, 6, 7, 8));

// A key the window answers but the mix never presses would go untried.
TEST(RandomEvents, TheMixPressesEveryKeyOfTheWindow) {
    TForm1 form;
    const std::vector<QKeySequence> mix = KeysInTheMix();
    const QList<QShortcut*> shortcuts = form.findChildren<QShortcut*>();
    // With no shortcuts found, the loops below would compare nothing and the test would pass.
    ASSERT_FALSE(shortcuts.isEmpty());
    for (const QShortcut* shortcut : shortcuts) {
        for (const QKeySequence& keys : shortcut->keys()) {
            EXPECT_NE(std::find(mix.begin(), mix.end(), keys), mix.end()) << keys.toString().toStdString();
        }
    }
}

// Reruns one seed, up to the event a failure named, when the environment asks.
TEST(RandomEvents, SeedFromEnvironment) {
    const char* seed = std::getenv(kSeedVariable);
    if (seed == nullptr)
        GTEST_SKIP() << "set " << kSeedVariable << " (and " << kEventsVariable << ")";
    const char* events = std::getenv(kEventsVariable);
    // The seed alone is enough; without an event count the run has the usual 3000.
    ExpectRunHolds(std::stoull(seed), events != nullptr ? std::stoi(events) : kEventsPerSeed);
}

}  // namespace
}  // namespace orvandel
