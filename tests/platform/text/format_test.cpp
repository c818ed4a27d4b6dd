// Tests of the number formats.
#include <climits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include <QLocale>

#include "platform/text/format.h"

namespace orvandel {
namespace {

TEST(IntToStr, WritesPlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(120), "120");
    EXPECT_EQ(IntToStr(-7), "-7");
    // LLONG_MIN has no positive counterpart in long long, so a conversion that negates first and
    // then writes digits would overflow here.
    EXPECT_EQ(IntToStr(LLONG_MIN), "-9223372036854775808");
}

struct FloatCase {
    const char* Pattern;
    long double Value;
    const char* Text;
};

// The expectations are written with '.', the user's separator replaces it.
std::string Localised(std::string text) {
    // Only the first point is replaced, and a text without one comes back unchanged: where the
    // separator is a comma, "51.43" turns into "51,43" while "120" stays as it is.
    const std::string point = QLocale::system().decimalPoint().toStdString();
    const auto at = text.find('.');
    return at == std::string::npos ? text : text.replace(at, 1, point);
}

TEST(FormatFloat, RoundsAtTheLastPlaceAndDropsOptionalZeros) {
    // 0.125 and 2.5 are exact in binary, so they are true ties and show that halves go away from
    // zero: 0.13 and 3, with -0.13 and -3 below zero. A value that rounds to nothing loses its
    // sign too, as -0.004 gives "0".
    const FloatCase cases[] = {
        {"0.##", 120, "120"},
        {"0.##", 360.0L / 7, "51.43"},
        {"0.##", 22.5, "22.5"},
        {"0.##", 6, "6"},
        {"0.##", 0.004, "0"},
        {"0.##", -0.004, "0"},
        {"0.##", 0.125, "0.13"},
        {"0.##", -0.125, "-0.13"},
        {"0.##", 9.999, "10"},
        {"0.##", 0.999, "1"},
        {"0.##", 0.0051, "0.01"},
        {"0.##", -2.5, "-2.5"},
        {"0.0#", 3, "3.0"},
        {"0.00", 2.5, "2.50"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 0.4, "0"},
        {"0", 1e20L, "100000000000000000000"},
        {"0.#", 360.0L / 9, "40"},
    };
    for (const FloatCase& c : cases)
        EXPECT_EQ(FormatFloat(c.Pattern, c.Value), Localised(c.Text)) << c.Pattern << " " << c.Text;
}

TEST(FormatFloat, RejectsPatternsItDoesNotKnow) {
    // The value is an ordinary one, so the pattern alone must cause the exception.
    for (const char* pattern : {"", "#.##", "0,00", "0.#0", "00.0", "0.##x"})
        EXPECT_THROW(FormatFloat(pattern, 1.5), std::invalid_argument) << pattern;
}

}  // namespace
}  // namespace orvandel
