// A random run's log printed after a sanitizer's report, when a crash ends
// the test.
#pragma once

#include "run_log.h"

namespace orvandel {

// While it lives, a sanitizer that stops the process prints the run's log
// after its own report: the crash ends the test before it can say which
// seed and event it was in.
class CrashNote {
public:
    explicit CrashNote(const RunLog& log);
    ~CrashNote();
    CrashNote(const CrashNote&) = delete;
    CrashNote& operator=(const CrashNote&) = delete;
};

}  // namespace orvandel
