// CensusError, what the census throws when it cannot vouch for its numbers.
#pragma once

#include <stdexcept>

namespace orvandel {

// The census cannot vouch for its numbers: the points could not be told
// apart with a clear margin, or the counts disagree with the closed forms
// or with each other. what() says which, in one line.
class CensusError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace orvandel
