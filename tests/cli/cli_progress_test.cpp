// Progress of long work on a real pseudo-terminal: one line, cleared at the
// end, and none where standard error is no terminal or the command is told
// to be quiet. Each run takes a few seconds, even unsanitised.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "terminal_run.h"

namespace orvandel {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A census of some seconds on one thread.
const std::vector<std::string> kLongCensus{"census", "600", "--threads", "1"};

// What a command prints, as the terminal then shows it.
std::vector<std::string> ShownOutput(const std::vector<std::string>& arguments) {
    QProcess census;
    QStringList words;
    for (const std::string& word : arguments) words << QString::fromStdString(word);
    census.start(ORVANDEL_CLI, words);
    census.waitForFinished(120000);
    return ScreenOf(census.readAllStandardOutput().toStdString());
}

TEST(CliProgress, OfACensusIsOneLineClearedBeforeTheRows) {
    const TerminalRun run = RunOnTerminal(ORVANDEL_CLI, kLongCensus, true);
    ASSERT_EQ(run.ExitCode, 0) << run.Sent;
    EXPECT_TRUE(Contains(run.Sent, "\rorvandel-cli: counting ")) << run.Sent;
    EXPECT_TRUE(Contains(run.Sent, "%")) << run.Sent;
    // Everything before the rows stays on the first line, and is gone.
    const std::string beforeRows = run.Sent.substr(0, run.Sent.find("n\t600"));
    EXPECT_FALSE(Contains(beforeRows, "\n")) << beforeRows;
    EXPECT_EQ(run.Screen, ShownOutput(kLongCensus));
}

// A sweep clears the line before each N it prints, and the line comes
// back with the next report, so the terminal shows the b-file alone.
TEST(CliProgress, OfASweepGivesWayToEachLineItPrints) {
    const std::vector<std::string> sweep{"census", "400..440", "--bfile", "regions", "--threads", "1"};
    const TerminalRun run = RunOnTerminal(ORVANDEL_CLI, sweep, true);
    ASSERT_EQ(run.ExitCode, 0) << run.Sent;
    EXPECT_TRUE(Contains(run.Sent, "\rorvandel-cli: counting ")) << run.Sent;
    EXPECT_EQ(run.Screen, ShownOutput(sweep));
    EXPECT_EQ(run.Screen.size(), 41u);
}

TEST(CliProgress, OfADrawingLeavesTheTerminalAsItWas) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("regions.png").toStdString();
    const TerminalRun run = RunOnTerminal(ORVANDEL_CLI, {"render", "100", "--regions", "-o", path}, true);
    ASSERT_EQ(run.ExitCode, 0) << run.Sent;
    EXPECT_TRUE(Contains(run.Sent, "\rorvandel-cli: drawing ")) << run.Sent;
    EXPECT_FALSE(Contains(run.Sent, "\n")) << run.Sent;
    EXPECT_TRUE(run.Screen.empty()) << run.Sent;
}

// On a terminal as narrow as the line, it is cut to fit rather than wrapped.
TEST(CliProgress, FitsANarrowTerminal) {
    const TerminalRun run = RunOnTerminal(ORVANDEL_CLI, kLongCensus, false, 20);
    ASSERT_EQ(run.ExitCode, 0) << run.Sent;
    EXPECT_TRUE(Contains(run.Sent, "%")) << run.Sent;
    for (std::size_t start = run.Sent.find('\r'); start != std::string::npos;
         start = run.Sent.find('\r', start + 1)) {
        const std::size_t end = run.Sent.find('\r', start + 1);
        EXPECT_LT(run.Sent.substr(start + 1, end - start - 1).size(), 20u);
    }
    EXPECT_TRUE(run.Screen.empty()) << run.Sent;
}

TEST(CliProgress, IsNotShownWhenToldToBeQuiet) {
    for (const char* quiet : {"--quiet", "-q"}) {
        std::vector<std::string> arguments = kLongCensus;
        arguments.push_back(quiet);
        const TerminalRun run = RunOnTerminal(ORVANDEL_CLI, arguments, false);
        EXPECT_EQ(run.ExitCode, 0) << quiet;
        EXPECT_EQ(run.Sent, "") << quiet;
    }
}

TEST(CliProgress, IsNotShownWhereStandardErrorIsNoTerminal) {
    QProcess census;
    census.start(ORVANDEL_CLI, {"census", "600", "--threads", "1"});
    ASSERT_TRUE(census.waitForFinished(120000));
    EXPECT_EQ(census.exitCode(), 0);
    EXPECT_EQ(census.readAllStandardError(), "");
}

}  // namespace
}  // namespace orvandel
