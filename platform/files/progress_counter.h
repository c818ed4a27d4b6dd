// A counter that tells the progress of a long piece of work now and then,
// cheaply enough for every unit.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

namespace orvandel {

// Counts the units of a long piece of work as they are done and tells
// `progress` the fraction done now and then: whenever another thousandth
// of the whole is, so that counting costs next to nothing. An empty
// progress is told nothing.
class ProgressCounter {
public:
    ProgressCounter(std::int64_t whole, const std::function<void(double done)>& progress)
        : whole_(std::max<std::int64_t>(whole, 1)), step_(std::max<std::int64_t>(whole_ / 1000, 1)),
          next_(progress ? step_ : INT64_MAX), progress_(progress) {}

    void Add(std::int64_t units = 1) {
        done_ += units;
        if (done_ < next_) return;
        next_ = done_ + step_;
        progress_(std::min(1.0, static_cast<double>(done_) / static_cast<double>(whole_)));
    }

private:
    std::int64_t whole_;
    std::int64_t step_;
    std::int64_t next_;
    std::int64_t done_ = 0;
    std::function<void(double done)> progress_;
};

}  // namespace orvandel
