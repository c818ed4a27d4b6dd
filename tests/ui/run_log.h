// The log of a random run, for its failure report and the command that reruns
// it.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace orvandel {

// The recent events of one seeded run, enough to say where it failed and
// how to run it again up to that event.
class RunLog {
public:
    explicit RunLog(std::uint64_t seed) : seed_(seed) {}

    void Record(int index, std::string event);
    void SetState(std::string state) { state_ = std::move(state); }

    // The seed, the event that broke something, what broke, the events
    // before it and the command that reruns the seed to that event.
    std::string Report(const std::vector<std::string>& findings) const;

private:
    std::uint64_t seed_;
    int index_ = -1;
    std::deque<std::string> recent_;
    std::string state_;
};

// The environment that reruns one seed: ORVANDEL_RANDOM_SEED and
// ORVANDEL_RANDOM_EVENTS.
inline constexpr const char* kSeedVariable = "ORVANDEL_RANDOM_SEED";
inline constexpr const char* kEventsVariable = "ORVANDEL_RANDOM_EVENTS";
inline constexpr const char* kRerunTest = "RandomEvents.SeedFromEnvironment";

}  // namespace orvandel
