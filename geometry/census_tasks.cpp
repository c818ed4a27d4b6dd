// The threads that take the tasks in turn, their progress and the first
// failure.
#include "geometry/census_tasks.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace orvandel {
namespace {

// Starting and joining a thread costs some tens of microseconds: helpers
// start only once the caller alone has worked this long with tasks left,
// so that a small census runs as fast on many threads as on one.
constexpr std::chrono::microseconds kWorkBeforeHelpers{500};

// A stage of hundreds of thousands of tasks tells its progress a thousand
// times, each a step that a display can show.
constexpr std::size_t kReports = 1000;

}  // namespace

void RunTasks(std::size_t count, int threads, const std::function<void(std::size_t task, int worker)>& task,
              const ProgressStage& progress) {
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> firstFailure{count};
    std::mutex mutex;  // guards failure, done and the progress report
    std::exception_ptr failure;
    std::size_t done = 0;
    // Takes the next task and runs it; false once none is left to run.
    const auto runNext = [&](int worker) {
        const std::size_t i = next.fetch_add(1);
        if (i >= count || i > firstFailure.load()) return false;
        try {
            task(i, worker);
            if (progress.Report != nullptr && *progress.Report) {
                const std::lock_guard lock(mutex);
                ++done;
                if (done * kReports / count != (done - 1) * kReports / count) {
                    (*progress.Report)(progress.From + (progress.To - progress.From) * static_cast<double>(done) /
                                                           static_cast<double>(count));
                }
            }
        } catch (...) {
            const std::lock_guard lock(mutex);
            if (i < firstFailure.load()) {
                firstFailure = i;
                failure = std::current_exception();
            }
        }
        return true;
    };
    const auto alone = std::chrono::steady_clock::now() + kWorkBeforeHelpers;
    bool more = true;
    while (more && (threads <= 1 || std::chrono::steady_clock::now() < alone)) more = runNext(0);
    std::vector<std::thread> pool;
    if (more) {
        const auto helpers = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(threads), count)) - 1;
        for (int worker = 1; worker <= helpers; ++worker) {
            try {
                pool.emplace_back([&runNext, worker] {
                    while (runNext(worker)) {
                    }
                });
            } catch (const std::system_error&) {
                break;
            }
        }
        while (runNext(0)) {
        }
    }
    for (std::thread& thread : pool) thread.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace orvandel
