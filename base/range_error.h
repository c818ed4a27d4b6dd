// RangeError, what the drawing layer's range checks throw.
#pragma once

#include <stdexcept>
#include <string>

namespace orvandel {

// Raised where a range check of the drawing layer fails (a pen width outside
// 1..5, a pixel outside its surface asked for by index). It is an
// std::out_of_range, like the model's own checks, so one handler reports both.
class RangeError : public std::out_of_range {
public:
    explicit RangeError(const std::string& what) : std::out_of_range("range check error: " + what) {}
};

}  // namespace orvandel
