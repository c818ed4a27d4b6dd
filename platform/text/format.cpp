// Numbers formatted as the program's patterns ask, rounded on their decimal
// digits.
#include "platform/text/format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <QLocale>

namespace orvandel {

namespace {

// The places after the point of a "0", "0.00", "0.##" or "0.0#" pattern:
// '0' places always show, '#' places only when they are not trailing zeros.
struct Places {
    int total = 0;
    int required = 0;
};

Places ParsePattern(const std::string& pattern) {
    const auto unsupported = [&] {
        return std::invalid_argument("unsupported number format \"" + pattern + "\"");
    };
    if (pattern.empty() || pattern[0] != '0') throw unsupported();
    if (pattern.size() == 1) return {};
    if (pattern[1] != '.') throw unsupported();
    Places places;
    bool optional = false;
    for (std::size_t i = 2; i < pattern.size(); ++i) {
        if (pattern[i] == '#') {
            optional = true;
        } else if (pattern[i] != '0' || optional) {
            throw unsupported();
        } else {
            ++places.required;
        }
        ++places.total;
    }
    return places;
}

// Delphi rounds the value's 18-digit decimal form, not its binary one, and
// rounds a half away from zero; this does the same on the digit string.
// to_chars writes '.' whatever the C library's locale, which printf does not.
std::string RoundedDigits(long double magnitude, int places, int& integerDigits) {
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude, std::chars_format::scientific, 17);
    *written.ptr = '\0';
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    integerDigits = std::atoi(p + 1) + 1;

    const long keep = static_cast<long>(integerDigits) + places;
    if (keep < 0) return {};
    if (keep >= static_cast<long>(digits.size())) return digits;
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (!up) return digits;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return digits;
        }
        *it = '0';
    }
    ++integerDigits;
    return "1" + digits;
}

}  // namespace

std::string IntToStr(long long value) { return std::to_string(value); }

std::string FormatFloat(const std::string& pattern, long double value) {
    const Places places = ParsePattern(pattern);
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";

    int integerDigits = 0;
    const std::string digits = RoundedDigits(std::fabs(value), places.total, integerDigits);
    // The digit string starts integerDigits places before the point.
    const auto digitAt = [&](long position) {
        const long index = position + integerDigits;
        return index >= 0 && index < static_cast<long>(digits.size())
                   ? digits[static_cast<std::size_t>(index)]
                   : '0';
    };
    std::string whole;
    for (long position = -integerDigits; position < 0; ++position) whole += digitAt(position);
    const auto nonZero = whole.find_first_not_of('0');
    whole = nonZero == std::string::npos ? "0" : whole.substr(nonZero);

    std::string fraction;
    for (long position = 0; position < places.total; ++position) fraction += digitAt(position);
    while (static_cast<int>(fraction.size()) > places.required && fraction.back() == '0')
        fraction.pop_back();

    const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
    std::string result = value < 0 && !zero ? "-" + whole : whole;
    if (!fraction.empty())
        result += QLocale::system().decimalPoint().toStdString() + fraction;
    return result;
}

}  // namespace orvandel
