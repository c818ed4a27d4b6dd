// The real program under a file size limit far below a saved bitmap: the
// save fails with a message instead of the system ending the program with
// SIGXFSZ, and the program goes on, saving what fits.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "real_program_test.h"

namespace orvandel {
namespace {

constexpr long kFileSizeLimit = 64 * 1024;

// The windows titled as the program's: its own, and any message box.
QStringList ProgramWindows(const ProgramUnderX& program) {
    QProcess search;
    search.setProcessEnvironment(program.Environment());
    search.start("xdotool", {"search", "--onlyvisible", "--name", "^Orvandel$"});
    search.waitForFinished(10000);
    return QString::fromLatin1(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

bool SaveThroughTheDialog(ProgramUnderX& program, const QString& path) {
    return program.Key("ctrl+s") &&
           program.Xdotool({"search", "--sync", "--onlyvisible", "--name", "Save", "windowfocus", "--sync", "%1"}) &&
           program.Xdotool({"type", "--delay", "20", path}) && program.Xdotool({"key", "Return"});
}

class RealSaveUnderFileSizeLimit : public RealProgramTest {
protected:
    RealSaveUnderFileSizeLimit() : RealProgramTest(XScreenSetup{{1280, 1100}, 0, {}, kFileSizeLimit}) {}
};

TEST_F(RealSaveUnderFileSizeLimit, FailsWithAMessageAndTheProgramGoesOn) {
    QTemporaryDir folder;
    const QStringList before = ProgramWindows(program);
    ASSERT_EQ(before.size(), 1);
    ASSERT_TRUE(SaveThroughTheDialog(program, folder.filePath("large.bmp")));

    QElapsedTimer clock;
    clock.start();
    QStringList windows;
    while (clock.elapsed() < 10000 && (windows = ProgramWindows(program)).size() < 2) QThread::msleep(100);
    ASSERT_EQ(windows.size(), 2) << "no message about the failed save";
    windows.removeAll(before.first());
    ASSERT_TRUE(program.Xdotool({"windowfocus", "--sync", windows.first(), "key", "Return"}));
    ASSERT_TRUE(program.WaitForWindow("Orvandel")) << "the program is gone";
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << QDir(folder.path()).entryList().join(", ").toStdString();

    // The triangle as SVG is a few kilobytes, well within the limit.
    const QString small = folder.filePath("small.svg");
    ASSERT_TRUE(SaveThroughTheDialog(program, small));
    clock.restart();
    while (clock.elapsed() < 10000 && !QFile::exists(small)) QThread::msleep(100);
    QFile saved(small);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "the second save wrote nothing";
    EXPECT_TRUE(saved.readAll().startsWith("<?xml"));
}

}  // namespace
}  // namespace orvandel
