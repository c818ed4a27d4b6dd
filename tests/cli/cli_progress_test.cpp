#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "terminal_run.h"

// Progress of long work on a real pseudo-terminal: one line, cleared at the
// end, and none where standard error is no terminal or the command is told
// to be quiet. Each run takes a few seconds, even unsanitised.

namespace orvandel {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The rows census prints, as the terminal then shows them.
std::vector<std::string> CensusRows(const char* n) {
    QProcess census;
    census.start(ORVANDEL_CLI, {"census", n});
    census.waitForFinished(120000);
    return ScreenOf(census.readAllStandardOutput().toStdString());
}

TEST(CliProgress, OfACensusIsOneLineClearedBeforeTheRows) {
    const TerminalRun run = RunOnTerminal(ORVANDEL_CLI, {"census", "400"}, true);
    ASSERT_EQ(run.ExitCode, 0) << run.Sent;
    EXPECT_TRUE(Contains(run.Sent, "\rorvandel-cli: counting ")) << run.Sent;
    EXPECT_TRUE(Contains(run.Sent, "%")) << run.Sent;
    // Everything before the rows stays on the first line, and is gone.
    const std::string beforeRows = run.Sent.substr(0, run.Sent.find("n\t400"));
    EXPECT_FALSE(Contains(beforeRows, "\n")) << beforeRows;
    EXPECT_EQ(run.Screen, CensusRows("400"));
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
    const TerminalRun run = RunOnTerminal(ORVANDEL_CLI, {"census", "400"}, false, 20);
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
        const TerminalRun run = RunOnTerminal(ORVANDEL_CLI, {"census", "400", quiet}, false);
        EXPECT_EQ(run.ExitCode, 0) << quiet;
        EXPECT_EQ(run.Sent, "") << quiet;
    }
}

TEST(CliProgress, IsNotShownWhereStandardErrorIsNoTerminal) {
    QProcess census;
    census.start(ORVANDEL_CLI, {"census", "400"});
    ASSERT_TRUE(census.waitForFinished(120000));
    EXPECT_EQ(census.exitCode(), 0);
    EXPECT_EQ(census.readAllStandardError(), "");
}

}  // namespace
}  // namespace orvandel
