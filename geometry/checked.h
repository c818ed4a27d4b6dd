#pragma once

#include <concepts>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace orvandel {

// Integer conversions and indexes in the model are range-checked: a value that
// does not fit raises std::out_of_range, which the application's default
// handler reports while the handler that caused it is abandoned.
template <std::integral To, std::integral From>
To CheckedNarrow(From value, const char* what) {
    if (!std::in_range<To>(value)) {
        throw std::out_of_range(std::string("range check error: ") + what + " = " +
                                std::to_string(value));
    }
    return static_cast<To>(value);
}

inline void CheckIndex(long long index, long long low, long long high, const char* what) {
    if (index < low || index > high) {
        throw std::out_of_range(std::string("range check error: ") + what + " = " +
                                std::to_string(index) + " outside " + std::to_string(low) +
                                ".." + std::to_string(high));
    }
}

}  // namespace orvandel
