// Whole and decimal numbers as the panel and the captions show them, in the
// user's number format.
#pragma once

#include <string>

namespace orvandel {

// Decimal without leading zeros.
std::string IntToStr(long long value);

// Formats like "0.##": at least one integer digit, then up to as many
// decimals as the pattern has places after the point, '#' places dropped
// when they would be trailing zeros. The decimal separator is the user's
// locale's (QLocale::system()).
std::string FormatFloat(const std::string& pattern, long double value);

}  // namespace orvandel
