#include "geometry/census_tasks.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orvandel {
namespace {

TEST(RunTasks, RunsEveryTaskOnceOnItsWorkers) {
    for (const int threads : {1, 2, 7, 100}) {
        std::vector<std::atomic<int>> runs(50);
        std::atomic<int> badWorker{0};
        RunTasks(runs.size(), threads, [&](std::size_t task, int worker) {
            ++runs[task];
            if (worker < 0 || worker >= threads) ++badWorker;
        });
        for (const auto& count : runs) EXPECT_EQ(count.load(), 1) << threads;
        EXPECT_EQ(badWorker.load(), 0);
    }
}

// Tasks 9, 17 and 30 throw; whatever the threads, the first of them is the
// one reported, after every task before it has run.
TEST(RunTasks, ReportsTheFirstFailingTaskWhateverTheThreads) {
    for (const int threads : {1, 2, 5, 16}) {
        std::vector<std::atomic<int>> runs(40);
        try {
            RunTasks(runs.size(), threads, [&](std::size_t task, int) {
                ++runs[task];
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
