// The signal handler that removes what was made for the moment.
#include "cli/interruption.h"

#include <csignal>

#include "platform/files/interrupt_cleanup.h"

namespace orvandel {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The signal then ends the program as it would have, so that a shell or a
// parent sees that it was interrupted.
void RemoveLeftoversAndEnd(int signal) {
    RemoveInterruptedLeftovers();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void LeaveNothingBehindOnInterrupt() {
    struct sigaction action = {};
    action.sa_handler = RemoveLeftoversAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : kEndingSignals) sigaddset(&action.sa_mask, signal);
    for (const int signal : kEndingSignals) {
        // A signal ignored when the command started (nohup) stays ignored.
        struct sigaction before = {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace orvandel
