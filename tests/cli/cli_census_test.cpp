#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "cli_process.h"
#include "geometry/census.h"

namespace orvandel {
namespace {

TEST(CliCensus, PrintsEveryCountAsARow) {
    const Outcome twelve = RunCli({"census", "12"});
    EXPECT_EQ(twelve.exitCode, 0);
    EXPECT_EQ(twelve.out.toStdString(),
              "n\t12\ndiagonals\t54\ninterior points\t301\n"
              "points of multiplicity 2\t228\npoints of multiplicity 3\t60\npoints of multiplicity 4\t12\n"
              "points of multiplicity 6\t1\ncenter multiplicity\t6\nsegments\t756\nregions\t444\n"
              "regions with 3 sides\t276\nregions with 4 sides\t168\n");
    EXPECT_TRUE(twelve.err.isEmpty());
}

QJsonObject CountsObject(const std::map<int, std::int64_t>& counts) {
    QJsonObject object;
    for (const auto& [key, count] : counts) object.insert(QString::number(key), static_cast<qint64>(count));
    return object;
}

// Read back by Qt's JSON parser and compared, key by key, with the census
// worked out here; above the limit of the region walk the key is absent.
TEST(CliCensus, JsonHasExactlyTheAgreedKeys) {
    for (const int n : {5, 30, kMaxFaceEdgeCount + 1}) {
        SCOPED_TRACE(n);
        const Outcome outcome = RunCli({"census", "--json", QString::number(n)});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        EXPECT_EQ(outcome.out.count('\n'), 1);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(outcome.out.toUtf8(), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        const Census census = TakeCensus(n);
        QJsonObject expected{{"n", n},
                             {"diagonals", static_cast<qint64>(census.Diagonals)},
                             {"interior_points", static_cast<qint64>(census.InteriorPoints)},
                             {"points_by_multiplicity", CountsObject(census.PointsByMultiplicity)},
                             {"center_multiplicity", census.CentreMultiplicity},
                             {"segments", static_cast<qint64>(census.Segments)},
                             {"regions", static_cast<qint64>(census.Regions)}};
        if (n <= kMaxFaceEdgeCount) expected.insert("regions_by_sides", CountsObject(*census.RegionsBySides));
        EXPECT_EQ(document.object(), expected) << outcome.out.toStdString();
    }
    EXPECT_EQ(RunCli({"census", "5", "--json"}).out.toStdString(),
              "{\"n\":5,\"diagonals\":5,\"interior_points\":5,\"points_by_multiplicity\":{\"2\":5},"
              "\"center_multiplicity\":0,\"segments\":20,\"regions\":11,\"regions_by_sides\":{\"3\":10,\"5\":1}}\n");
}

// Beyond the window the statistics come from the census, in the same rows.
TEST(CliStats, BeyondTheWindowGivesThePanelRowsFromTheCensus) {
    const Outcome prime = RunCli({"stats", "61"});
    EXPECT_EQ(prime.exitCode, 0);
    EXPECT_EQ(prime.out.toStdString(),
              "edges/angles\t61\ndiagonals\t1769\n2\t521855\n3\t0\n4\t0\n5\t0\n6\t0\n7\t0\n8\t0\n"
              "> 8\t0\ncenter\t0\n");
    const Outcome large = RunCli({"stats", "120"});
    const Census census = TakeCensus(120, {.Depth = CensusDepth::Totals});
    EXPECT_TRUE(large.out.contains("\n2\t" + QString::number(census.PointsByMultiplicity.at(2)) + "\n"));
    EXPECT_TRUE(large.out.contains("\n7\t" + QString::number(census.PointsByMultiplicity.at(7)) + "\n"));
    EXPECT_TRUE(large.out.endsWith("> 8\t0\ncenter\t60\n")) << large.out.toStdString();
}

// Loading a platform plugin is what starting a GUI application does first;
// the dynamic linker's log shows whether it happened.
TEST(CliCensus, StartsNoGuiApplication) {
    QTemporaryDir folder;
    const auto platformPluginLoaded = [&](const QStringList& arguments, const QString& name) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_DEBUG", "files");
        environment.insert("LD_DEBUG_OUTPUT", folder.filePath(name));
        process.setProcessEnvironment(environment);
        EXPECT_EQ(RunProcess(process, arguments).exitCode, 0) << name.toStdString();
        QByteArray log;
        for (const QString& file : QDir(folder.path()).entryList({name + "*"})) {
            QFile part(folder.filePath(file));
            if (part.open(QIODevice::ReadOnly)) log += part.readAll();
        }
        return log.contains("libqoffscreen");
    };
    EXPECT_TRUE(platformPluginLoaded({"render", "5", "-o", folder.filePath("a.png")}, "render"));
    EXPECT_FALSE(platformPluginLoaded({"census", "30"}, "census"));
    EXPECT_FALSE(platformPluginLoaded({"stats", "30"}, "stats"));
}

TEST(CliCensus, RefusesBadCommandLinesInOneLine) {
    const QStringList badLines[] = {
        {"census"},          {"census", "2"},          {"census", "1001"},         {"census", "12", "13"},
        {"census", "x"},     {"census", "12", "--js"}, {"census", "12", "--json=yes"}, {"census", "12", "-o", "a"},
        {"census", "-12"},   {"stats", "12", "--json"},
    };
    for (const QStringList& line : badLines) {
        SCOPED_TRACE(line.join(' ').toStdString());
        ExpectOneLineError(RunCli(line), kUsageStatus);
    }
}

}  // namespace
}  // namespace orvandel
