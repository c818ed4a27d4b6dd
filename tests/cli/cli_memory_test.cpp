// Running out of memory under a real limit on the address space. The
// sanitizers reserve terabytes of it and abort where memory runs out, so
// these run a build of orvandel-cli made without them.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "cli_process.h"

namespace orvandel {
namespace {

constexpr int kSetupFailed = 125;

Outcome RunWithin(long megabytes, const QStringList& arguments) {
    QProcess process;
    process.setChildProcessModifier([megabytes] {
        const rlimit bytes{static_cast<rlim_t>(megabytes) << 20, static_cast<rlim_t>(megabytes) << 20};
        if (setrlimit(RLIMIT_AS, &bytes) != 0) _exit(kSetupFailed);
    });
    return RunProcess(process, arguments);
}

// A census of the 400-gon walks a billion regions; its arrangement alone
// needs about a gigabyte.
TEST(CliMemory, RunningOutDuringACensusIsReportedInOneLine) {
    const Outcome run = RunWithin(150, {"census", "400", "--json"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_EQ(run.err.toStdString(), "orvandel-cli: not enough memory to take the census of the 400-gon\n");
}

// The file the failed census was to fill is not left behind, empty, to
// refuse the same command run again with more memory.
TEST(CliMemory, RunningOutDuringACensusIntoAFileLeavesNoFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("census.json");
    const Outcome run = RunWithin(150, {"census", "400", "--json", "-o", path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.toStdString(), "orvandel-cli: not enough memory to take the census of the 400-gon\n");
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A picture 16000 pixels a side is painted in bands of 32 MiB and encoded
// into memory; the old file stays and nothing is left beside it.
TEST(CliMemory, RunningOutDuringADrawingLeavesTheOldFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("poster.png");
    std::ofstream(path.toStdString()) << "old contents";
    const Outcome run = RunWithin(120, {"render", "80", "--size", "16000", "-o", path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.toStdString(),
              "orvandel-cli: not enough memory to draw the picture of the 80-gon, 16000 pixels a side\n");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old contents");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"poster.png"});
}

}  // namespace
}  // namespace orvandel
