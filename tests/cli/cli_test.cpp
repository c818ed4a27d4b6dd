// Tests of orvandel-cli as a process: the pictures it renders, the statistics
// it prints, its command-line conventions and its refusals.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "cli_process.h"
#include "command_conventions.h"
#include "folder_state.h"
#include "non_regular_files.h"
#include "panel_closing_line.h"
#include "permission_override.h"
#include "picture_differences.h"
#include "platform/canvas/bitmap.h"
#include "render/crossing_markers.h"
#include "render/headless_scene.h"
#include "render/scene.h"
#include "render/statistics_panel.h"
#include "save_faults.h"

namespace orvandel {
namespace {

// The exit status of a child that could not be set up; no test expects it.
constexpr int kSetupFailed = 125;

// The file size limit makes writing the picture fail part of the way: the
// command itself must keep SIGXFSZ from ending it. The setup runs between
// fork and exec, so it makes system calls only.
Outcome RunAsOrdinaryUser(const QStringList& arguments, bool limitFileSize) {
    QProcess process;
    // The modifier stays with this QProcess and is called in the child once RunProcess starts it,
    // so the limit never touches the test process itself. The flag is captured by value, so the
    // lambda holds no reference to this function's parameter.
    process.setChildProcessModifier([limitFileSize] {
        // _exit rather than exit: the child is still a copy of the test process, and exit would
        // run its handlers and flush its copied buffers a second time. Status 125 differs from the
        // 1 and the 0 that the save fault test expects, so a failed setup cannot pass for a
        // result.
        if (!GiveUpPermissionOverrideForGood()) _exit(kSetupFailed);
        // Soft and hard limit are equal, so an ordinary process cannot raise the soft one again.
        // Limits survive exec, and this one counts for files but not for pipes, so the error
        // message still reaches the test.
        const rlimit limit{static_cast<rlim_t>(kFileSizeLimit), static_cast<rlim_t>(kFileSizeLimit)};
        if (limitFileSize && setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(kSetupFailed);
    });
    return RunProcess(process, arguments);
}

// What the program draws for an n-gon, drawn here in the process.
struct Expected : HeadlessScene {
    // Drawing in the constructor means that a test can compare against the pictures as soon as the
    // object exists. Tests that want markers or the panel add them afterwards through State and
    // compare DrawingArea instead of BasePicture.
    explicit Expected(int n) : HeadlessScene(n) { RefreshAll(Pictures()); }
};

// Hidden files count too, so a temporary file left behind under a dotted name shows up in the
// tests that compare this list. Folders are not listed, nor are pipes or dangling links, which
// QDir gives only with QDir::System. The names come sorted, QDir's default, so a whole list can be
// compared.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The capitals in twelve.PNG check that the format is chosen from the extension whatever its case.
// Both files are held against the same in-process drawing, pixel by pixel, so neither format may
// lose a colour.
TEST(CliRender, SavesTheBasePictureAsBmpAndPng) {
    Expected expected(12);
    QTemporaryDir folder;
    for (const char* name : {"twelve.bmp", "twelve.PNG"}) {
        const QString path = folder.filePath(name);
        const Outcome outcome = RunCli({"render", "12", "-o", path});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        const auto decoded = ReadImageFile(path.toStdString());
        ASSERT_TRUE(decoded) << name;
        EXPECT_EQ(DifferingPixels(*decoded, expected.Pictures().BasePicture), 0) << name;
    }
    // Two runs, two files: a leftover of the saving, even a hidden one, would make the count
    // three.
    EXPECT_EQ(FilesIn(folder.path()).size(), 2);
}

TEST(CliRender, ReplacesAnExistingFileWithACompleteOne) {
    QTemporaryDir folder;
    const QString path = folder.filePath("old.bmp");
    {
        // The inner scope closes the file, which flushes the old bytes to disk before the command
        // runs. Without it they could still sit in the buffer and be written over the new picture
        // when the test ends.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("not a picture");
    }
    ASSERT_EQ(RunCli({"render", "5", "-o", path}).exitCode, 0);
    const auto decoded = ReadImageFile(path.toStdString());
    ASSERT_TRUE(decoded);
    // The corner pixel shows that the decoded file is a real drawing and not an empty bitmap. Its
    // three colour bytes are equal, so the check does not depend on their order.
    EXPECT_EQ(decoded->Pixel(0, 0), 0xE0E0E0u);
    EXPECT_EQ(FilesIn(folder.path()), QStringList{"old.bmp"});
}

// The steps build on one another in a single scene: the markers are drawn and compared first, then
// the panel goes onto the same DrawingArea for the second comparison. Drawing the panel earlier
// would make the comparison with markers.png fail.
TEST(CliRender, WithCrossingsAndStatisticsSavesWhatTheDrawingAreaShows) {
    Expected expected(9);
    ShowCrossings(*expected.State);
    QTemporaryDir folder;

    const QString markers = folder.filePath("markers.png");
    ASSERT_EQ(RunCli({"render", "9", "--crossings", "-o", markers}).exitCode, 0);
    const auto withMarkers = ReadImageFile(markers.toStdString());
    ASSERT_TRUE(withMarkers);
    EXPECT_EQ(DifferingPixels(*withMarkers, expected.DrawingArea), 0);

    // A file has no repaint to close its panel: the line that says so on
    // the screen is left out, and its rows inside the frame stay white.
    DrawStatisticsPanel(*expected.State, PanelSurface::PictureFile);
    const QString panel = folder.filePath("panel.bmp");
    // The options stand after the output and with --statistics first, so this run also shows that
    // --statistics may come before the --crossings it depends on.
    ASSERT_EQ(RunCli({"render", "9", "-o", panel, "--statistics", "--crossings"}).exitCode, 0);
    const auto withPanel = ReadImageFile(panel.toStdString());
    ASSERT_TRUE(withPanel);
    EXPECT_EQ(DifferingPixels(*withPanel, expected.DrawingArea), 0);
    // Looks at the file alone: if the command and the in-process drawing both left something in
    // that rectangle, the comparison above would still find no difference.
    EXPECT_EQ(PixelsOtherThan(*withPanel, kClosingLine, clWhite), 0);
}

// The rows can be checked by hand. A 12-gon has 12 * 9 / 2 = 54 diagonals. A point where k of them
// meet stands for k(k-1)/2 crossing pairs, and the pairs must add up to the 495 ways to choose 4
// corners of 12: 228 * 1 + 60 * 3 + 12 * 6 = 480, and the centre, where 6 meet, adds 15. The
// centre therefore has its own row and is not counted under 6.
TEST(CliStats, PrintsThePanelRowsWithTheirValues) {
    const Outcome twelve = RunCli({"stats", "12"});
    EXPECT_EQ(twelve.exitCode, 0);
    EXPECT_EQ(twelve.out.toStdString(),
              "edges/angles\t12\ndiagonals\t54\n2\t228\n3\t60\n4\t12\n5\t0\n6\t0\n7\t0\n8\t0\n"
              "> 8\t0\ncenter\t6\n");
    EXPECT_TRUE(twelve.err.isEmpty());
    // In a 7-gon no three diagonals meet in one point, so row 2 holds all 35 choices of 4 corners
    // of 7. The newlines on both sides keep a row such as "12" or a value such as 350 from
    // matching.
    EXPECT_TRUE(RunCli({"stats", "7"}).out.contains("\n2\t35\n"));
}

// Each spelling gets a fresh folder, so the final list proves that this very run wrote a.bmp and
// nothing else. The "@" is replaced in a copy of the word, since QString::replace changes the
// string it is called on. Success must be silent on both streams.
TEST(CliRender, TakesTheOutputFileInEverySpelling) {
    Expected expected(4);
    for (const QStringList& spelling :
         {QStringList{"-o", "@/a.bmp", "4"}, QStringList{"4", "-o@/a.bmp"}, QStringList{"4", "--output=@/a.bmp"},
          QStringList{"--output", "@/a.bmp", "4"}, QStringList{"-o", "@/a.bmp", "--", "4"}}) {
        SCOPED_TRACE(spelling.join(' ').toStdString());
        QTemporaryDir folder;
        QStringList arguments{"render"};
        for (const QString& word : spelling) arguments << QString(word).replace("@", folder.path());
        const Outcome outcome = RunCli(arguments);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.out.isEmpty() && outcome.err.isEmpty());
        const auto decoded = ReadImageFile(folder.filePath("a.bmp").toStdString());
        ASSERT_TRUE(decoded);
        EXPECT_EQ(DifferingPixels(*decoded, expected.Pictures().BasePicture), 0);
        EXPECT_EQ(FilesIn(folder.path()), QStringList{"a.bmp"});
    }
}

TEST(CliRender, TakesTheWordAfterOutputAsTheFileNameWhateverItLooksLike) {
    QTemporaryDir folder;
    QProcess process;
    // The name has to be relative to look like an option, since an absolute path would begin with
    // a slash. The command therefore runs inside the temporary folder, where the file then lands.
    process.setWorkingDirectory(folder.path());
    const Outcome outcome = RunProcess(process, {"render", "3", "-o", "--crossings.png"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_EQ(FilesIn(folder.path()), QStringList{"--crossings.png"});
}

class CliConventions : public ::testing::TestWithParam<ConventionCase> {};

TEST_P(CliConventions, AreKept) { CheckConvention(ORVANDEL_CLI, GetParam()); }

const QString kProgramUsage = "usage: orvandel-cli COMMAND [OPTIONS] N";
const QString kRenderUsage =
    "usage: orvandel-cli render N -o FILE [--size PIXELS] [--regions] [--crossings [--statistics]]";

// Answers to help and version requests and results go to stdout with status 0, refusals to stderr.
// OutputInMissingFolder alone expects status 1, because its command line is well formed and the
// folder is what fails. The order of words matters: -h after a complete render command still gives
// help, but an unknown option before --help is refused first. Control characters in a quoted
// argument come back escaped, as in '5\n6', which keeps the message on one line and the terminal
// unaffected.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, CliConventions,
    ::testing::Values(
        ConventionCase{"Help", {"--help"}, 0, Stream::Out, kProgramUsage},
        ConventionCase{"ShortHelp", {"-h"}, 0, Stream::Out, kProgramUsage},
        ConventionCase{"HelpCommand", {"help"}, 0, Stream::Out, kProgramUsage},
        ConventionCase{"Version", {"--version"}, 0, Stream::Out, "orvandel-cli " ORVANDEL_VERSION},
        ConventionCase{"RenderHelp", {"render", "--help"}, 0, Stream::Out, kRenderUsage},
        ConventionCase{"RenderHelpAfterArguments", {"render", "5", "-o", "@/a.bmp", "-h"}, 0, Stream::Out,
                       kRenderUsage},
        ConventionCase{"HelpOfRender", {"help", "render"}, 0, Stream::Out, kRenderUsage},
        ConventionCase{"HelpOfHelp", {"help", "--help"}, 0, Stream::Out, "usage: orvandel-cli help [COMMAND]"},
        ConventionCase{"HelpCommandOfHelp", {"help", "help"}, 0, Stream::Out, "usage: orvandel-cli help [COMMAND]"},
        ConventionCase{"StatsHelp", {"stats", "--help"}, 0, Stream::Out, "usage: orvandel-cli stats N [--threads N]"},
        ConventionCase{"Stats", {"stats", "--", "5"}, 0, Stream::Out, "edges/angles\t5"},
        ConventionCase{"CensusHelp", {"census", "--help"}, 0, Stream::Out,
                       "usage: orvandel-cli census N|A..B [--json | --bfile KEY] [--shapes] [--threads N] "
                       "[-o FILE [--resume]]"},
        ConventionCase{"Census", {"census", "--", "5"}, 0, Stream::Out, "n\t5"},
        ConventionCase{"UnknownOption", {"--bogus"}, 2, Stream::Err,
                       "orvandel-cli: unknown option '--bogus'; try 'orvandel-cli --help'"},
        ConventionCase{"UnknownRenderOption", {"render", "5", "--bogus", "--help"}, 2, Stream::Err,
                       "orvandel-cli: unknown option '--bogus' for render; try 'orvandel-cli render --help'"},
        ConventionCase{"VersionWithArgument", {"--version", "render"}, 2, Stream::Err,
                       "orvandel-cli: --version takes no arguments"},
        ConventionCase{"FlagWithValue", {"render", "5", "--crossings=yes", "-o", "@/a.bmp"}, 2, Stream::Err,
                       "orvandel-cli: option --crossings takes no value"},
        ConventionCase{"OutputWithoutValue", {"render", "5", "--output="}, 2, Stream::Err,
                       "orvandel-cli: option --output needs a value (FILE)"},
        ConventionCase{"OutputInMissingFolder", {"render", "5", "-o@/missing/a.bmp"}, 1, Stream::Err,
                       "orvandel-cli: cannot write \"@/missing/a.bmp\": no such folder"},
        ConventionCase{"OptionBeforeTheCommand", {"--size", "100", "render", "5", "-o", "@/y.png"}, 2, Stream::Err,
                       "orvandel-cli: options follow the command: put '--size' after it; try 'orvandel-cli --help'"},
        ConventionCase{"OutputToStandardOutput", {"render", "5", "-o", "-"}, 2, Stream::Err,
                       "orvandel-cli: render writes a file, not standard output: -o needs a name ending in .bmp, "
                       ".png or .svg"},
        ConventionCase{"NewlineInACount", {"stats", "5\n6"}, 2, Stream::Err,
                       "orvandel-cli: the edge count must be a whole number from 3 to 2000, not '5\\n6'"},
        ConventionCase{"EscapeInAnOption", {"census", "5", "--\x1b[31m"}, 2, Stream::Err,
                       "orvandel-cli: unknown option '--\\x1B[31m' for census; try 'orvandel-cli census --help'"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Looks for fragments rather than whole texts, so the wording around them can change freely. A
// command or option that is renamed has to be changed here as well.
TEST(CliHelp, NamesEveryCommandAndOption) {
    const QString program = RunCli({"--help"}).out;
    for (const char* command :
         {"render N -o FILE", "stats N", "census N|A..B", "help [COMMAND]", "--version", "exit status"}) {
        EXPECT_TRUE(program.contains(command)) << command;
    }
    const QString render = RunCli({"render", "--help"}).out;
    for (const char* option : {"-o, --output=FILE", "--crossings", "--statistics", "-q, --quiet", "-h, --help"}) {
        EXPECT_TRUE(render.contains(option)) << option;
    }
    for (const char* command : {"stats", "census"}) {
        EXPECT_TRUE(RunCli({command, "--help"}).out.contains("-q, --quiet")) << command;
    }
}

// Holds no expected status, because every case in the table must end with kUsageStatus. A refusal
// that ends with kFileStatus needs a test of its own, like the folder named taken.bmp below.
struct BadInput {
    const char* name;
    QStringList arguments;  // "@" stands for the temporary folder
};

class CliBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(CliBadInput, GetsOneLineOnStderrAndExitStatusTwoAndWritesNothing) {
    QTemporaryDir folder;
    QStringList arguments;
    for (const QString& word : GetParam().arguments) {
        arguments << QString(word).replace("@", folder.path());
    }
    ExpectOneLineError(RunCli(arguments), kUsageStatus);
    EXPECT_TRUE(FilesIn(folder.path()).isEmpty()) << FilesIn(folder.path()).join(",").toStdString();
}

// Some cases are less plain than they look. Render stops at 1000 edges and stats at 2000, hence
// 1001 and 2001. Huge has twenty digits and is beyond 64 bits, so it must be refused and not wrap
// round to a valid count. In EndOfOptions the "--" turns "-o" and the path into plain words, which
// leaves three of them and no output. ShortOptionsTogether shows that "-ho" is not read as "-h
// -o". The names become part of the test names, so they must be unique and hold letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliBadInput,
    ::testing::Values(
        BadInput{"Nothing", {}}, BadInput{"EmptyWord", {""}}, BadInput{"UnknownCommand", {"draw", "5"}},
        BadInput{"MissingCount", {"render", "-o", "@/a.bmp"}},
        BadInput{"EmptyCount", {"render", "", "-o", "@/a.bmp"}},
        BadInput{"Negative", {"render", "-5", "-o", "@/a.bmp"}},
        BadInput{"Fraction", {"render", "3.5", "-o", "@/a.bmp"}},
        BadInput{"Hexadecimal", {"render", "0x10", "-o", "@/a.bmp"}},
        BadInput{"Huge", {"render", "99999999999999999999", "-o", "@/a.bmp"}},
        BadInput{"PlusSign", {"render", "+5", "-o", "@/a.bmp"}},
        BadInput{"Spaced", {"render", " 5", "-o", "@/a.bmp"}},
        BadInput{"Exponent", {"render", "1e1", "-o", "@/a.bmp"}},
        BadInput{"BelowRange", {"render", "2", "-o", "@/a.bmp"}},
        BadInput{"AboveRange", {"render", "1001", "-o", "@/a.bmp"}},
        BadInput{"TwoCounts", {"render", "5", "6", "-o", "@/a.bmp"}},
        BadInput{"UnknownOption", {"render", "5", "--colour", "-o", "@/a.bmp"}},
        BadInput{"MissingOutput", {"render", "5"}},
        BadInput{"OutputWithoutName", {"render", "5", "-o"}},
        BadInput{"EmptyOutputName", {"render", "5", "-o", ""}},
        BadInput{"OutputTwice", {"render", "5", "-o", "@/a.bmp", "-o", "@/b.bmp"}},
        BadInput{"OutputShortAndLong", {"render", "5", "-o", "@/a.bmp", "--output", "@/b.bmp"}},
        BadInput{"UnknownExtension", {"render", "5", "-o", "@/a.jpg"}},
        BadInput{"NoExtension", {"render", "5", "-o", "@/picture"}},
        BadInput{"OutputIsAFolder", {"render", "5", "-o", "@"}},
        BadInput{"FolderNamedLikeAPicture", {"render", "5", "-o", "@/"}},
        BadInput{"StatisticsWithoutCrossings", {"render", "5", "--statistics", "-o", "@/a.bmp"}},
        BadInput{"CrossingsTwice", {"render", "5", "--crossings", "--crossings", "-o", "@/a.bmp"}},
        BadInput{"StatisticsTwice",
                 {"render", "5", "--crossings", "--statistics", "--statistics", "-o", "@/a.bmp"}},
        BadInput{"EndOfOptions", {"render", "--", "5", "-o", "@/a.bmp"}},
        BadInput{"StatsWithOutput", {"stats", "5", "-o", "@/a.bmp"}},
        BadInput{"StatsWithoutCount", {"stats"}},
        BadInput{"StatsWithCrossings", {"stats", "5", "--crossings"}},
        BadInput{"StatsOutOfRange", {"stats", "2001"}},
        BadInput{"OutputOfStats", {"stats", "5", "--output=@/a.bmp"}},
        BadInput{"ShortOptionsTogether", {"render", "5", "-ho", "@/a.bmp"}},
        BadInput{"HelpOfUnknownCommand", {"help", "draw"}},
        BadInput{"UnknownOptionAsCommand", {"--output=@/a.bmp", "render", "5"}},
        BadInput{"HelpWithArguments", {"--help", "render"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The status is 1 and not 2 here: the name ends in .bmp, so the command line is acceptable, and
// the refusal comes from what stands at that path.
TEST(CliBadInput, FolderNamedLikeAPictureStaysAFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.bmp"));
    ExpectOneLineError(RunCli({"render", "5", "-o", folder.filePath("taken.bmp")}), kFileStatus);
    EXPECT_TRUE(QFileInfo(folder.filePath("taken.bmp")).isDir());
    EXPECT_TRUE(FilesIn(folder.path()).isEmpty());
}

TEST(CliRender, RefusesDevicesPipesAndSocketsInOneLineAndLeavesThemAsTheyWere) {
    QTemporaryDir folder;
    std::vector<std::string> skipped;
    const std::vector<SpecialFile> specials = MakeSpecialFiles(folder.path(), skipped);
    for (const std::string& what : skipped) std::cout << "cannot make " << what << "\n";
    // Kinds that cannot be made on this machine are printed and passed over, but at least three
    // must remain, or the loop could succeed having tested next to nothing.
    ASSERT_GE(specials.size(), 3u);
    for (const SpecialFile& special : specials) {
        SCOPED_TRACE(special.Path.toStdString());
        const Outcome outcome = RunCli({"render", "7", "-o", special.Path});
        ExpectOneLineError(outcome, kFileStatus);
        EXPECT_TRUE(outcome.err.contains("not a regular file")) << outcome.err.toStdString();
        EXPECT_EQ(SpecialFileState(special.Path), special.Description);
    }
}

TEST(CliRender, ThroughASymbolicLinkReplacesTheFileItNames) {
    QTemporaryDir folder;
    const QString named = folder.filePath("named.bmp");
    // The link is relative and dangling at first, since named.bmp does not exist yet. The command
    // has to follow it and create the file it names, and the check below makes sure that the link
    // is still a link and was not replaced by the picture.
    ASSERT_TRUE(QFile::link("named.bmp", folder.filePath("link.bmp")));
    ASSERT_EQ(RunCli({"render", "7", "-o", folder.filePath("link.bmp")}).exitCode, 0);
    EXPECT_EQ(SpecialFileState(folder.filePath("link.bmp")), "link to " + named.toStdString());
    const auto decoded = ReadImageFile(named.toStdString());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(DifferingPixels(*decoded, Expected(7).Pictures().BasePicture), 0);
    // The link is listed as a file because its target exists by now. The extra parentheses keep
    // the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(FilesIn(folder.path()), (QStringList{"link.bmp", "named.bmp"}));
}

class CliSaveFaults : public ::testing::TestWithParam<SaveFault> {};

TEST_P(CliSaveFaults, AreReportedInOneLineAndLeaveEveryFileAsItWas) {
    QTemporaryDir folder;
    ArrangedFault fault(GetParam(), folder.path(), geteuid());
    // Taken after the fault is arranged and before the command runs, so that what the arrangement
    // itself put in the folder does not count as a change.
    const FolderState before = ReadFolderState(folder.path());
    const QStringList render{"render", "5", "-o", fault.Target()};
    // Only the file size fault needs the limit; the other hindrances are arranged beforehand.
    // Every case runs without the permission override, because a privileged user could write in
    // spite of denied permissions.
    const Outcome failed = RunAsOrdinaryUser(render, GetParam().Hindrance == Obstacle::FileSizeLimit);
    EXPECT_EQ(failed.exitCode, kFileStatus);
    EXPECT_TRUE(failed.out.isEmpty()) << failed.out.toStdString();
    EXPECT_EQ(failed.err.toStdString(), ("orvandel-cli: " + fault.Message() + "\n").toStdString());
    EXPECT_EQ(Changes(before, ReadFolderState(folder.path())), "");

    // The same command must succeed once the hindrance is gone, which shows that the fault alone
    // caused the failure and that the failed run left nothing in the way. For the file size fault,
    // passing false below is what drops the limit.
    fault.Lift();
    const Outcome saved = RunAsOrdinaryUser(render, false);
    ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    const auto decoded = ReadImageFile(fault.Target().toStdString());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(DifferingPixels(*decoded, Expected(5).Pictures().BasePicture), 0);
}

INSTANTIATE_TEST_SUITE_P(Render, CliSaveFaults, ::testing::ValuesIn(kSaveFaults),
                         [](const auto& info) { return std::string(info.param.Name); });

// Every write to /dev/full fails as if the disk were full. Output this short may fail only when it
// is flushed, so the command has to notice an error there too. As stdout goes to the device, the
// outcome's stdout is empty in any case, and the status and the single line on stderr are the real
// checks.
TEST(CliOutput, ThatCannotBeWrittenIsReportedInOneLine) {
    if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to refuse the output";
    for (const QStringList& arguments :
         {QStringList{"stats", "12"}, QStringList{"--help"}, QStringList{"--version"}, QStringList{"render", "-h"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess process;
        process.setStandardOutputFile("/dev/full");
        ExpectOneLineError(RunProcess(process, arguments), kFileStatus);
    }
}

}  // namespace
}  // namespace orvandel
