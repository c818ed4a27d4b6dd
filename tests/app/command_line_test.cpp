#include <gtest/gtest.h>

#include <QProcessEnvironment>

#include "command_conventions.h"

namespace orvandel {
namespace {

// Without a display and without a platform chosen, the program fails if it
// so much as tries to open the window: every answer here needs none.
QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    return environment;
}

class WindowProgramCommandLine : public ::testing::TestWithParam<ConventionCase> {};

TEST_P(WindowProgramCommandLine, AnswersWithoutADisplay) {
    CheckConvention(ORVANDEL_PROGRAM, GetParam(), WithoutDisplay());
}

const QString kUsage = "usage: orvandel [OPTIONS]";
const QString kVersion = "orvandel " ORVANDEL_VERSION;

INSTANTIATE_TEST_SUITE_P(
    Conventions, WindowProgramCommandLine,
    ::testing::Values(
        ConventionCase{"Help", {"--help"}, 0, Stream::Out, kUsage},
        ConventionCase{"ShortHelp", {"-h"}, 0, Stream::Out, kUsage},
        ConventionCase{"Version", {"--version"}, 0, Stream::Out, kVersion},
        ConventionCase{"VersionAfterQtOption", {"-platform", "offscreen", "--version"}, 0, Stream::Out, kVersion},
        ConventionCase{"UnknownOption", {"--bogus"}, 2, Stream::Err,
                       "orvandel: unknown option '--bogus'; try 'orvandel --help'"},
        ConventionCase{"UnknownShortOption", {"-x"}, 2, Stream::Err,
                       "orvandel: unknown option '-x'; try 'orvandel --help'"},
        ConventionCase{"UnknownOptionBeforeHelp", {"--bogus", "--help"}, 2, Stream::Err,
                       "orvandel: unknown option '--bogus'; try 'orvandel --help'"},
        ConventionCase{"Argument", {"picture.bmp"}, 2, Stream::Err,
                       "orvandel: unexpected argument 'picture.bmp'; try 'orvandel --help'"},
        ConventionCase{"VersionWithValue", {"--version=2"}, 2, Stream::Err,
                       "orvandel: unexpected value after '--version'; try 'orvandel --help'"},
        ConventionCase{"QtOptionWithoutValue", {"-style"}, 2, Stream::Err,
                       "orvandel: missing value after '-style'; try 'orvandel --help'"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orvandel
