#include "geometry/census_tasks.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace orvandel {

void RunTasks(std::size_t count, int threads, const std::function<void(std::size_t task, int worker)>& task,
              const ProgressStage& progress) {
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> firstFailure{count};
    std::mutex mutex;  // guards failure, done and the progress report
    std::exception_ptr failure;
    std::size_t done = 0;
    const auto work = [&](int worker) {
        for (;;) {
            const std::size_t i = next.fetch_add(1);
            if (i >= count || i > firstFailure.load()) return;
            try {
                task(i, worker);
                if (progress.Report != nullptr && *progress.Report) {
                    const std::lock_guard lock(mutex);
                    ++done;
                    (*progress.Report)(progress.From + (progress.To - progress.From) * static_cast<double>(done) /
                                                           static_cast<double>(count));
                }
            } catch (...) {
                const std::lock_guard lock(mutex);
                if (i < firstFailure.load()) {
                    firstFailure = i;
                    failure = std::current_exception();
                }
            }
        }
    };
    const auto helpers = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), count)) - 1;
    std::vector<std::thread> pool;
    for (int worker = 1; worker <= helpers; ++worker) {
        try {
            pool.emplace_back(work, worker);
        } catch (const std::system_error&) {
            break;
        }
    }
    work(0);
    for (std::thread& thread : pool) thread.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace orvandel
