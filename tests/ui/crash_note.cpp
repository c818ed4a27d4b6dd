// The sanitizer's death callback that prints the run's log.
#include "crash_note.h"

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define ORVANDEL_HAS_DEATH_CALLBACK 1
#endif

namespace orvandel {
namespace {

// The sanitizer's callback takes no argument, so the log it prints is the
// one thing held at namespace scope.
const RunLog* activeLog = nullptr;

[[maybe_unused]] void PrintActiveLog() {
    if (activeLog == nullptr) return;
    std::fputs(activeLog->Report({"the process was stopped by a sanitizer"}).c_str(), stderr);
}

}  // namespace

CrashNote::CrashNote(const RunLog& log) {
    activeLog = &log;
#ifdef ORVANDEL_HAS_DEATH_CALLBACK
    __sanitizer_set_death_callback(PrintActiveLog);
#endif
}

CrashNote::~CrashNote() {
#ifdef ORVANDEL_HAS_DEATH_CALLBACK
    __sanitizer_set_death_callback(nullptr);
#endif
    activeLog = nullptr;
}

}  // namespace orvandel
