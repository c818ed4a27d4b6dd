// Tests of the census's tasks on threads: each run once, short work on the
// caller alone, the first failure and the progress.
#include "geometry/census_tasks.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace orvandel {
namespace {

// Tasks of a tenth of a millisecond each make work long enough for helpers.
TEST(RunTasks, RunsEveryTaskOnceOnItsWorkers) {
    for (const int threads : {1, 2, 7, 100}) {
        std::vector<std::atomic<int>> runs(50);
        std::vector<std::atomic<int>> byWorker(static_cast<std::size_t>(threads));
        std::atomic<int> badWorker{0};
        RunTasks(runs.size(), threads, [&](std::size_t task, int worker) {
            ++runs[task];
            if (worker < 0 || worker >= threads) {
                ++badWorker;
            } else {
                ++byWorker[static_cast<std::size_t>(worker)];
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        });
        for (const auto& count : runs) EXPECT_EQ(count.load(), 1) << threads;
        EXPECT_EQ(badWorker.load(), 0);
        const auto busy = std::count_if(byWorker.begin(), byWorker.end(), [](const auto& n) { return n.load() > 0; });
        EXPECT_EQ(busy > 1, threads > 1) << threads;
    }
}

TEST(RunTasks, RunsShortWorkOnTheCallersThreadAlone) {
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> elsewhere{0};
    RunTasks(50, 8, [&](std::size_t, int) { elsewhere += std::this_thread::get_id() != caller ? 1 : 0; });
    EXPECT_EQ(elsewhere.load(), 0);
}

// Tasks 9, 17 and 30 throw; whatever the threads, the first of them is the
// one reported, after every task before it has run.
TEST(RunTasks, ReportsTheFirstFailingTaskWhateverTheThreads) {
    for (const int threads : {1, 2, 5, 16}) {
        std::vector<std::atomic<int>> runs(40);
        try {
            RunTasks(runs.size(), threads, [&](std::size_t task, int) {
                ++runs[task];
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                if (task == 9 || task == 17 || task == 30) throw std::runtime_error("task " + std::to_string(task));
            });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "task 9") << threads;
        }
        for (std::size_t task = 0; task <= 9; ++task) EXPECT_EQ(runs[task].load(), 1) << task;
    }
}

TEST(RunTasks, ReportsProgressWithinItsStage) {
    std::vector<double> reported;
    const CensusProgress report = [&](double done) { reported.push_back(done); };
    const ProgressStage whole{&report, 0, 1};
    RunTasks(4, 3, [](std::size_t, int) {}, whole.Part(0.5, 0.75));
    ASSERT_EQ(reported.size(), 4u);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_GT(reported.front(), 0.5);
    EXPECT_DOUBLE_EQ(reported.back(), 0.75);
}

}  // namespace
}  // namespace orvandel
