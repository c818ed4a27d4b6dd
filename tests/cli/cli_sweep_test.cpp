// Tests of a census sweep's file: never replaced, carried on by --resume,
// after a real SIGINT and split over GNU parallel.
#include <sys/stat.h>

#include <csignal>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include "cli_process.h"

namespace orvandel {
namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& contents) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(contents), contents.size());
}

TEST(CliSweep, WritesItsFileAndNeverReplacesOne) {
    QTemporaryDir folder;
    const QString path = folder.filePath("sweep.txt");
    const Outcome written = RunCli({"census", "5..8", "--bfile", "regions", "-o", path});
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    EXPECT_TRUE(written.out.isEmpty());
    EXPECT_EQ(Contents(path), "5 11\n6 24\n7 50\n8 80\n");
    ExpectOneLineError(RunCli({"census", "9..10", "--bfile", "regions", "-o", path}), kFileStatus);
    EXPECT_EQ(Contents(path), "5 11\n6 24\n7 50\n8 80\n");
    const Outcome missingFolder = RunCli({"census", "5", "-o", folder.filePath("missing/sweep.txt")});
    ExpectOneLineError(missingFolder, kFileStatus);
    EXPECT_TRUE(missingFolder.err.contains("No such file or directory")) << missingFolder.err.toStdString();
}

// What an interruption can leave: the lines of the N done, and part of
// the next one.
TEST(CliSweep, ResumeKeepsTheCompleteLinesAndRedoesAnUnfinishedOne) {
    QTemporaryDir folder;
    const QString path = folder.filePath("sweep.txt");
    Write(path, "5 11\n6 24\n7 50\n8 8");
    const Outcome resumed = RunCli({"census", "5..10", "--bfile", "regions", "-o", path, "--resume"});
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err.toStdString();
    EXPECT_EQ(Contents(path), "5 11\n6 24\n7 50\n8 80\n9 154\n10 220\n");
    // Carried on further, and with nothing to do.
    ASSERT_EQ(RunCli({"census", "3..11", "--bfile", "regions", "-o", path, "--resume"}).exitCode, 1)
        << "3 and 4 would come before the lines held";
    ASSERT_EQ(RunCli({"census", "7..11", "--bfile", "regions", "-o", path, "--resume"}).exitCode, 0);
    EXPECT_EQ(Contents(path), "5 11\n6 24\n7 50\n8 80\n9 154\n10 220\n11 375\n");
    ASSERT_EQ(RunCli({"census", "5..6", "--bfile", "regions", "-o", path, "--resume"}).exitCode, 0);
    EXPECT_EQ(Contents(path), "5 11\n6 24\n7 50\n8 80\n9 154\n10 220\n11 375\n");
    // A file not there yet is a sweep not begun.
    const QString fresh = folder.filePath("fresh.jsonl");
    ASSERT_EQ(RunCli({"census", "5..6", "--json", "-o", fresh, "--resume"}).exitCode, 0);
    EXPECT_EQ(Contents(fresh), RunCli({"census", "5..6", "--json"}).out.toUtf8());
}

TEST(CliSweep, ResumeRefusesAFileItCannotCarryOnAndLeavesItAsItWas) {
    const struct {
        const char* Name;
        QByteArray Contents;
        const char* Form;
    } cases[] = {
        {"LinesOfTheOtherForm", "5 11\n", "--json"},
        {"NotASweep", "hello\n6 24\n7 5", "--bfile"},
        {"OutOfOrder", "6 24\n5 11\n", "--bfile"},
        {"LacksEdgeCountsBeforeItsLines", "7 50\n8 8", "--bfile"},
    };
    for (const auto& [name, contents, form] : cases) {
        SCOPED_TRACE(name);
        QTemporaryDir folder;
        const QString path = folder.filePath("sweep");
        Write(path, contents);
        QStringList arguments{"census", "5..9", form};
        if (QString(form) == "--bfile") arguments << "regions";
        ExpectOneLineError(RunCli(arguments + QStringList{"-o", path, "--resume"}), kFileStatus);
        EXPECT_EQ(Contents(path), contents);
    }
}

// A named pipe has no end to read to: carried on, it would keep the
// command waiting for ever.
TEST(CliSweep, ResumeRefusesANamedPipe) {
    QTemporaryDir folder;
    const QString path = folder.filePath("sweep");
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const Outcome outcome = RunCli({"census", "5..9", "--bfile", "regions", "-o", path, "--resume"});
    ExpectOneLineError(outcome, kFileStatus);
    EXPECT_EQ(outcome.err.toStdString(),
              "orvandel-cli: cannot carry on \"" + path.toStdString() + "\": it is not a regular file\n");
}

int CompleteLines(const QByteArray& contents) { return static_cast<int>(contents.count('\n')); }

// The real signal, sent while the sweep runs: the lines written stay
// complete, and carried on, the file is what one sweep writes.
TEST(CliSweep, InterruptedBySigintAndResumedEqualsOneSweep) {
    QTemporaryDir folder;
    const QString path = folder.filePath("sweep.txt");
    const QStringList sweep{"census", "400..440", "--bfile", "interior_points", "--threads", "1"};
    QProcess interrupted;
    interrupted.start(ORVANDEL_CLI, sweep + QStringList{"-o", path});
    ASSERT_TRUE(interrupted.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    while (CompleteLines(Contents(path)) < 3 && waited.elapsed() < 60000) QThread::msleep(10);
    ASSERT_EQ(::kill(static_cast<pid_t>(interrupted.processId()), SIGINT), 0);
    ASSERT_TRUE(interrupted.waitForFinished(60000));
    EXPECT_EQ(interrupted.exitStatus(), QProcess::CrashExit) << "ended by the signal";
    const QByteArray left = Contents(path);
    ASSERT_GE(CompleteLines(left), 3);
    ASSERT_LT(CompleteLines(left), 41) << "the sweep ended before the signal came";

    const Outcome resumed = RunCli(sweep + QStringList{"-o", path, "--resume"});
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err.toStdString();
    const Outcome whole = RunCli(sweep);
    ASSERT_EQ(whole.exitCode, 0);
    EXPECT_EQ(Contents(path), whole.out.toUtf8());
    EXPECT_TRUE(Contents(path).startsWith(left.left(left.lastIndexOf('\n') + 1)));
}

// The README's split of a sweep over machines, run here with GNU parallel
// on this one: each job takes a range into a file of its own, and the
// files joined in order are the one sweep.
TEST(CliSweep, SplitOverGnuParallelEqualsOneSweep) {
    QTemporaryDir folder;
    QProcess parallel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", folder.path());  // parallel keeps its own files there
    parallel.setProcessEnvironment(environment);
    parallel.setWorkingDirectory(folder.path());
    parallel.start("parallel", {"--will-cite", "--jobs", "3", ORVANDEL_CLI, "census", "{}", "--json", "--threads", "2",
                                "-o", "part-{#}.jsonl", ":::", "3..30", "31..45", "46..54"});
    ASSERT_TRUE(parallel.waitForFinished(300000));
    ASSERT_EQ(parallel.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(parallel.exitCode(), 0) << parallel.readAllStandardError().toStdString();
    QByteArray merged;
    for (const char* part : {"part-1.jsonl", "part-2.jsonl", "part-3.jsonl"}) merged += Contents(folder.filePath(part));
    const Outcome whole = RunCli({"census", "3..54", "--json"});
    ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
    EXPECT_EQ(merged, whole.out.toUtf8());
}

}  // namespace
}  // namespace orvandel
