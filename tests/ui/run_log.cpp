// The log's recent events and the report of a failure.
#include "run_log.h"

#include <QCoreApplication>
#include <sstream>

namespace orvandel {
namespace {

// Keeps a bounded trail of a run's latest events and turns it into a failure text with the seed,
// the findings and the last state set. Record has to run before Report for an event to be named as
// the failing one.
constexpr std::size_t kRecentEvents = 12;

}  // namespace

void RunLog::Record(int index, std::string event) {
    index_ = index;
    recent_.push_back("#" + std::to_string(index) + " " + std::move(event));
    // Dropping from the front keeps the newest event at the back, where Report reads it.
    if (recent_.size() > kRecentEvents) recent_.pop_front();
}

std::string RunLog::Report(const std::vector<std::string>& findings) const {
    std::ostringstream text;
    text << "seed " << seed_ << ", event #" << index_ << ": "
         << (recent_.empty() ? std::string("before the first event") : recent_.back()) << "\n";
    for (const std::string& finding : findings) text << "  broken: " << finding << "\n";
    text << "  state: " << state_ << "\n  events up to it:\n";
    for (const std::string& event : recent_) text << "    " << event << "\n";
    // Indexes start at 0, so a failure at event #41 asks for 42 events.
    text << "  rerun: QT_QPA_PLATFORM=offscreen LC_ALL=C " << kSeedVariable << "=" << seed_ << " "
         << kEventsVariable << "=" << index_ + 1 << " "
         << QCoreApplication::applicationFilePath().toStdString()
         << " --gtest_filter=" << kRerunTest << "\n";
    return text.str();
}

}  // namespace orvandel
