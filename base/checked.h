// The model's checked conversions and index checks, which throw
// std::out_of_range; kept apart so that every layer checks the same way.
#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <utility>

namespace orvandel {

// The failure paths are kept out of line so that a check costs a compare on
// the hot path and does not force values held in registers out to memory.
[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowOutOfRange(const char* what,
                                                                  const std::string& value) {
    throw std::out_of_range(std::string("range check error: ") + what + " = " + value);
}

[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowOutsideBounds(const char* what, long long index,
                                                                     long long low, long long high) {
    throw std::out_of_range(std::string("range check error: ") + what + " = " +
                            std::to_string(index) + " outside " + std::to_string(low) + ".." +
                            std::to_string(high));
}

// Integer conversions and indexes in the model are range-checked: a value that
// does not fit raises std::out_of_range, which the application's default
// handler reports while the handler that caused it is abandoned.
template <std::integral To, std::integral From>
[[gnu::always_inline]] inline To CheckedNarrow(From value, const char* what) {
    if (!std::in_range<To>(value)) [[unlikely]] {
        ThrowOutOfRange(what, std::to_string(value));
    }
    return static_cast<To>(value);
}

[[gnu::always_inline]] inline void CheckIndex(long long index, long long low, long long high,
                                             const char* what) {
    if (index < low || index > high) [[unlikely]] ThrowOutsideBounds(what, index, low, high);
}

}  // namespace orvandel
