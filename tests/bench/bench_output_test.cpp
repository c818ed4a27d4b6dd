// Tests of the benchmark program's output: the ratio table after the
// console's text, and JSON and CSV left whole.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace orvandel {
namespace {

// One quick run of a target and its yardstick, enough for the ratio table.
const QStringList kQuickRun{"--benchmark_filter=^(BM_FullPictureCopy|BM_DrawFigure60)$",
                            "--benchmark_min_time=0.001"};

// The words in more follow kQuickRun, so a test that gives its own --benchmark_filter relies on
// the later flag replacing the quick one. The checks are EXPECTs, so the output is returned even
// after a failure.
QString RunBench(const QStringList& more) {
    QProcess process;
    process.start(ORVANDEL_BENCH, kQuickRun + more);
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The benchmark names of a JSON report, empty when it does not parse.
QStringList BenchmarkNames(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument report = QJsonDocument::fromJson(json, &error);
    QStringList names;
    // An empty list cannot equal kRan, so any text before or after the JSON fails the comparing
    // tests just as a missing benchmark does.
    if (error.error != QJsonParseError::NoError) return names;
    for (const QJsonValue& run : report.object().value("benchmarks").toArray()) {
        names << run.toObject().value("name").toString();
    }
    return names;
}

// Compared as a whole list, so an extra run or another order fails too.
const QStringList kRan{"BM_FullPictureCopy", "BM_DrawFigure60"};

TEST(BenchOutput, ConsoleTextEndsWithTheRatioTable) {
    const QString out = RunBench({});
    const qsizetype table = out.indexOf("yardstick");
    ASSERT_GE(table, 0) << out.toStdString();
    // The first mention of the benchmark is its console row, so the table has to start after it.
    EXPECT_GT(table, out.indexOf("BM_DrawFigure60")) << out.toStdString();
    // Either verdict passes, so the test does not depend on how fast the machine is.
    EXPECT_TRUE(out.trimmed().endsWith("within target") || out.trimmed().endsWith("OVER TARGET"));
}

TEST(BenchOutput, AFloorFollowsItsTargetInTheTable) {
    const QStringList lines =
        RunBench({"--benchmark_filter=^(BM_FullPictureCopy|BM_LineDragMove60|BM_LineDragCopies60)$"}).split('\n');
    // The expression has to match the whole line, hence the closing .* after the yardstick's name.
    const qsizetype target = lines.indexOf(QRegularExpression("BM_LineDragMove60 +BM_FullPictureCopy .*"));
    ASSERT_GE(target, 0) << lines.join('\n').toStdString();
    ASSERT_LT(target + 1, lines.size());
    EXPECT_TRUE(lines[target + 1].startsWith("BM_LineDragCopies60 "));
    EXPECT_TRUE(lines[target + 1].endsWith("floor of the line above"));
}

TEST(BenchOutput, JsonOnTheDisplayIsJsonAlone) {
    EXPECT_EQ(BenchmarkNames(RunBench({"--benchmark_format=json"}).toUtf8()), kRan);
}

TEST(BenchOutput, CsvOnTheDisplayHasNoTableAfterIt) {
    const QStringList lines = RunBench({"--benchmark_format=csv"}).trimmed().split('\n');
    // One header and two runs; trimming first keeps the last newline from adding an empty fourth
    // line.
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith("name,iterations"));
    EXPECT_TRUE(lines[2].startsWith("\"BM_DrawFigure60\","));
}

TEST(BenchOutput, OutFileGetsItsOwnFormatBesideTheConsole) {
    QTemporaryDir folder;
    const QString path = folder.filePath("runs.json");
    // Only the file's format is set, so the console keeps its text and the table.
    const QString out = RunBench({"--benchmark_out=" + path, "--benchmark_out_format=json"});
    EXPECT_TRUE(out.contains("yardstick")) << out.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(BenchmarkNames(file.readAll()), kRan);
}

}  // namespace
}  // namespace orvandel
