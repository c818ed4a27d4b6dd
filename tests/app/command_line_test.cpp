// Tests of the window program's command line, run as a process without a
// display: help, version, Qt's options and each refusal.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcessEnvironment>

#include "command_conventions.h"

namespace orvandel {
namespace {

// Without a display and without a platform chosen, the program fails if it
// so much as tries to open the window: every answer here needs none.
QProcessEnvironment WithoutDisplay() {
    // The rest of the environment is kept, since the program may need it to start, for example to
    // find its libraries.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    return environment;
}

class WindowProgramCommandLine : public ::testing::TestWithParam<ConventionCase> {};

TEST_P(WindowProgramCommandLine, AnswersWithoutADisplay) {
    CheckConvention(ORVANDEL_PROGRAM, GetParam(), WithoutDisplay());
}

const QString kUsage = "usage: orvandel [OPTIONS]";
// The two literals are joined at compile time, so ORVANDEL_VERSION must expand to a string
// literal.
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
                       "orvandel: missing value after '-style'; try 'orvandel --help'"},
        // Every word is read before one is refused, and an unknown option
        // is named before a value out of place, as Qt's own parser does.
        ConventionCase{"HelpBeforeUnknownOption", {"--help", "--bogus"}, 2, Stream::Err,
                       "orvandel: unknown option '--bogus'; try 'orvandel --help'"},
        ConventionCase{"UnknownOptionAfterValueOutOfPlace", {"--version=2", "-bogus"}, 2, Stream::Err,
                       "orvandel: unknown option '--bogus'; try 'orvandel --help'"},
        ConventionCase{"OptionsWrittenAsQtWritesThem", {"--platform=offscreen", "-version"}, 0, Stream::Out,
                       kVersion}),
    [](const auto& info) { return std::string(info.param.Name); });

// A display number no X server serves, judged by its socket.
QString UnservedDisplay() {
    // Skips numbers whose socket file exists: if X4000 and X4001 are there, the result is ":4002".
    int number = 4000;
    while (QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(number))) ++number;
    return QString(":%1").arg(number);
}

TEST(WindowProgram, WithoutADisplaySaysSoInOneLineAndExitsWithStatusOne) {
    const QString noDisplay = "orvandel: no display to open the window on";
    CheckConvention(ORVANDEL_PROGRAM,
                    {"NoDisplay", {}, 1, Stream::Err, noDisplay + " (DISPLAY is not set)"},
                    WithoutDisplay());
    // Only DISPLAY is put back, so neither Wayland nor a chosen platform can stand in for the X
    // server that cannot be reached.
    QProcessEnvironment unserved = WithoutDisplay();
    const QString display = UnservedDisplay();
    unserved.insert("DISPLAY", display);
    CheckConvention(ORVANDEL_PROGRAM,
                    {"UnservedDisplay", {}, 1, Stream::Err,
                     noDisplay + " (cannot connect to \"" + display + "\")"},
                    unserved);
}

}  // namespace
}  // namespace orvandel
