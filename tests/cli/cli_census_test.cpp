// Tests of the census and stats commands as a process: rows, JSON, shapes,
// sweeps and b-files, read back and checked.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "cli_process.h"
#include "geometry/census.h"
#include "geometry/census_closed_forms.h"

namespace orvandel {
namespace {

TEST(CliCensus, PrintsEveryCountAsARow) {
    const Outcome twelve = RunCli({"census", "12"});
    EXPECT_EQ(twelve.exitCode, 0);
    // The rows bear each other out: 228 + 60 + 12 + 1 = 301 interior points, 276 + 168 = 444
    // regions, and by Euler's formula 756 segments - (301 + 12) points + 1 = 444 regions. The
    // centre, where 6 diagonals meet, is the one point of multiplicity 6.
    EXPECT_EQ(twelve.out.toStdString(),
              "n\t12\ndiagonals\t54\ninterior points\t301\n"
              "points of multiplicity 2\t228\npoints of multiplicity 3\t60\npoints of multiplicity 4\t12\n"
              "points of multiplicity 6\t1\ncenter multiplicity\t6\nsegments\t756\nregions\t444\n"
              "regions with 3 sides\t276\nregions with 4 sides\t168\n");
    EXPECT_TRUE(twelve.err.isEmpty());
}

// JSON keys are strings, so multiplicity 2 becomes "2". The cast picks one QJsonValue constructor
// where std::int64_t is long and qint64 is long long.
QJsonObject CountsObject(const std::map<int, std::int64_t>& counts) {
    QJsonObject object;
    for (const auto& [key, count] : counts) object.insert(QString::number(key), static_cast<qint64>(count));
    return object;
}

// Text that does not parse is reported here and gives an empty object, so the caller's comparison
// fails as well.
QJsonObject ParsedObject(const QString& line) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// Read back by Qt's JSON parser and compared, key by key, with the census
// worked out here; above the limits of the region walk and of the shapes
// their keys are absent.
TEST(CliCensus, JsonHasExactlyTheAgreedKeys) {
    for (const int n : {5, 30, kMaxShapeEdgeCount + 1, kMaxFaceEdgeCount + 1}) {
        SCOPED_TRACE(n);
        const Outcome outcome = RunCli({"census", "--json", QString::number(n)});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        // The whole object stands on one line, which is what lets a sweep write one object a line.
        EXPECT_EQ(outcome.out.count('\n'), 1);
        const Census census = TakeCensus(n, {.Threads = 4});
        QJsonObject expected{{"n", n},
                             {"diagonals", static_cast<qint64>(census.Diagonals)},
                             {"interior_points", static_cast<qint64>(census.InteriorPoints)},
                             {"points_by_multiplicity", CountsObject(census.PointsByMultiplicity)},
                             {"center_multiplicity", census.CentreMultiplicity},
                             {"segments", static_cast<qint64>(census.Segments)},
                             {"regions", static_cast<qint64>(census.Regions)}};
        // The optional counts are dereferenced only up to their limits. Above them the key is left
        // out of expected, and as the objects are compared whole, a key that the command wrote all
        // the same would fail the test.
        if (n <= kMaxFaceEdgeCount) expected.insert("regions_by_sides", CountsObject(*census.RegionsBySides));
        if (n <= kMaxShapeEdgeCount) expected.insert("region_shapes", static_cast<qint64>(census.Shapes->size()));
        EXPECT_EQ(ParsedObject(outcome.out), expected) << outcome.out.toStdString();
    }
    // The raw text also fixes the order of the keys and the lack of spaces, which a comparison of
    // parsed objects cannot see. Here --json comes after the edge count, above before it.
    EXPECT_EQ(RunCli({"census", "5", "--json"}).out.toStdString(),
              "{\"n\":5,\"diagonals\":5,\"interior_points\":5,\"points_by_multiplicity\":{\"2\":5},"
              "\"center_multiplicity\":0,\"segments\":20,\"regions\":11,\"regions_by_sides\":{\"3\":10,\"5\":1},"
              "\"region_shapes\":3}\n");
}

TEST(CliCensus, ListsTheShapesAsRowsAndAsJson) {
    // section(..., 1) keeps what follows the last of the count rows. A shape's row holds its
    // number, its sides, how many regions have it, the side lengths and the angles in degrees. The
    // 5 + 5 + 1 regions make the pentagon's 11, and 1.1755... is 2 sin 36°, the pentagon's side in
    // a circle of radius 1.
    EXPECT_EQ(RunCli({"census", "5", "--shapes"}).out.section("regions with 5 sides\t1\n", 1).toStdString(),
              "region shapes\t3\n"
              "shape 1\t3\t5\t1.17557050458495 0.726542528005361 0.726542528005361\t36 36 108\n"
              "shape 2\t3\t5\t0.726542528005361 0.449027976579585 0.726542528005361\t36 72 72\n"
              "shape 3\t5\t1\t0.449027976579585 0.449027976579585 0.449027976579585 0.449027976579585 "
              "0.449027976579585\t108 108 108 108 108\n");
    const QJsonObject heptagon = ParsedObject(RunCli({"census", "7", "--json", "--shapes"}).out);
    const Census census = TakeCensus(7);
    const QJsonArray shapes = heptagon.value("shapes").toArray();
    // The sizes must agree before the loop indexes both lists by the same i; the same holds for
    // the sides below.
    ASSERT_EQ(shapes.size(), static_cast<qsizetype>(census.Shapes->size()));
    for (qsizetype i = 0; i < shapes.size(); ++i) {
        const QJsonObject shape = shapes[i].toObject();
        const RegionShape& expected = (*census.Shapes)[static_cast<std::size_t>(i)];
        EXPECT_EQ(shape.value("sides").toInt(), expected.Sides);
        EXPECT_EQ(shape.value("regions").toInteger(), expected.Regions);
        const QJsonArray lengths = shape.value("side_lengths").toArray();
        const QJsonArray angles = shape.value("angles").toArray();
        ASSERT_EQ(lengths.size(), expected.Sides);
        ASSERT_EQ(angles.size(), expected.Sides);
        for (int j = 0; j < expected.Sides; ++j) {
            EXPECT_NEAR(lengths[j].toDouble(), static_cast<double>(expected.SideLengths[static_cast<std::size_t>(j)]),
                        1e-14);
            // AngleSteps counts steps of 180/n degrees. In the pentagon a step is 36 degrees, so
            // its angles of 36, 72 and 108 are 1, 2 and 3 steps; in the heptagon a step is 180/7.
            EXPECT_NEAR(angles[j].toDouble(), expected.AngleSteps[static_cast<std::size_t>(j)] * 180.0 / 7, 1e-9);
        }
    }
}

// A sweep is the single counts one after the other, a JSON object a line.
TEST(CliCensus, SweepWritesOneLineForEveryEdgeCount) {
    const Outcome sweep = RunCli({"census", "3..24", "--json"});
    ASSERT_EQ(sweep.exitCode, 0) << sweep.err.toStdString();
    QString expected;
    // Both ends of the range belong to the sweep, so 3..24 has to equal 22 single runs joined with
    // nothing between them.
    for (int n = 3; n <= 24; ++n) expected += RunCli({"census", QString::number(n), "--json"}).out;
    EXPECT_EQ(sweep.out, expected);
    const Outcome rows = RunCli({"census", "5..6"});
    EXPECT_EQ(rows.out, RunCli({"census", "5"}).out + RunCli({"census", "6"}).out);
}

TEST(CliCensus, BFileHasALineOfEdgeCountAndValue) {
    const Outcome regions = RunCli({"census", "3..40", "--bfile", "regions"});
    ASSERT_EQ(regions.exitCode, 0) << regions.err.toStdString();
    QString expected;
    // The expected values come from the closed form, not from another run of the command, so a
    // miscount in the census cannot hide in both.
    for (int n = 3; n <= 40; ++n) expected += QString("%1 %2\n").arg(n).arg(ClosedFormRegions(n));
    EXPECT_EQ(regions.out, expected);
    EXPECT_EQ(RunCli({"census", "5..7", "--bfile", "region_shapes"}).out, "5 3\n6 3\n7 7\n");
    // The number after the dot picks one key of the counts. A key that an edge count does not have
    // is written as 0, so that no line drops out: 11 edges have no triple point, 12 have the 60 of
    // the rows above.
    EXPECT_EQ(RunCli({"census", "11..12", "--bfile", "points_by_multiplicity.3"}).out, "11 0\n12 60\n");
    EXPECT_EQ(RunCli({"census", "5..6", "--bfile", "regions_by_sides.4"}).out, "5 0\n6 6\n");
    // A single edge count is a range of one line.
    EXPECT_EQ(RunCli({"census", "12", "--bfile", "center_multiplicity"}).out, "12 6\n");
}

// Above a thousand the census counts the totals alone.
TEST(CliStats, TakesEdgeCountsUpToTwoThousand) {
    const Outcome outcome = RunCli({"stats", "2000"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    // 2000 * 1997 / 2 = 1997000 diagonals, and the 2000 / 2 = 1000 diameters all cross at the
    // centre.
    EXPECT_TRUE(outcome.out.startsWith("edges/angles\t2000\ndiagonals\t1997000\n")) << outcome.out.toStdString();
    EXPECT_TRUE(outcome.out.endsWith("center\t1000\n"));
}

TEST(CliCensus, EveryThreadCountWritesTheSameBytes) {
    for (const QStringList& arguments : {QStringList{"census", "3..40", "--json", "--shapes"},
                                         QStringList{"census", "150", "--shapes"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        // The run on one thread is the yardstick for the others, so the order of the output must
        // not depend on which thread finishes first.
        const Outcome alone = RunCli(arguments + QStringList{"--threads", "1"});
        ASSERT_EQ(alone.exitCode, 0) << alone.err.toStdString();
        for (const char* threads : {"2", "3", "16"}) {
            EXPECT_EQ(RunCli(arguments + QStringList{"--threads", threads}).out, alone.out) << threads;
        }
        EXPECT_EQ(RunCli(arguments).out, alone.out) << "every core";
    }
}

// Beyond the window the statistics come from the census, in the same rows.
TEST(CliStats, BeyondTheWindowGivesThePanelRowsFromTheCensus) {
    const Outcome prime = RunCli({"stats", "61"});
    EXPECT_EQ(prime.exitCode, 0);
    // With 61 edges no three diagonals meet in a point, so each choice of four corners gives a
    // crossing of its own: 61 * 60 * 59 * 58 / 24 = 521855. The other rows are written all the
    // same, as zeros.
    EXPECT_EQ(prime.out.toStdString(),
              "edges/angles\t61\ndiagonals\t1769\n2\t521855\n3\t0\n4\t0\n5\t0\n6\t0\n7\t0\n8\t0\n"
              "> 8\t0\ncenter\t0\n");
    const Outcome large = RunCli({"stats", "120"});
    const Census census = TakeCensus(120, {.Depth = CensusDepth::Totals});
    EXPECT_TRUE(large.out.contains("\n2\t" + QString::number(census.PointsByMultiplicity.at(2)) + "\n"));
    EXPECT_TRUE(large.out.contains("\n7\t" + QString::number(census.PointsByMultiplicity.at(7)) + "\n"));
    // 120 / 2 = 60 diameters meet at the centre, yet the "> 8" row stays 0: the centre is told in
    // its own row and not counted among the others.
    EXPECT_TRUE(large.out.endsWith("> 8\t0\ncenter\t60\n")) << large.out.toStdString();
}

// Loading a platform plugin is what starting a GUI application does first;
// the dynamic linker's log shows whether it happened.
TEST(CliCensus, StartsNoGuiApplication) {
    QTemporaryDir folder;
    // The runs share one folder and are told apart by the start of their log names, so no name may
    // begin with another.
    const auto platformPluginLoaded = [&](const QStringList& arguments, const QString& name) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_DEBUG", "files");
        // The linker adds the process id to this path, so the log is looked up below by its
        // beginning and may be in several parts.
        environment.insert("LD_DEBUG_OUTPUT", folder.filePath(name));
        process.setProcessEnvironment(environment);
        // A command that failed early would leave a log without the plugin and pass for one that
        // needs no GUI.
        EXPECT_EQ(RunProcess(process, arguments).exitCode, 0) << name.toStdString();
        QByteArray log;
        for (const QString& file : QDir(folder.path()).entryList({name + "*"})) {
            QFile part(folder.filePath(file));
            if (part.open(QIODevice::ReadOnly)) log += part.readAll();
        }
        return log.contains("libqoffscreen");
    };
    // Drawing does load the plugin; this shows that the log would reveal it, without which the two
    // checks below would prove nothing.
    EXPECT_TRUE(platformPluginLoaded({"render", "5", "-o", folder.filePath("a.png")}, "render"));
    EXPECT_FALSE(platformPluginLoaded({"census", "30"}, "census"));
    EXPECT_FALSE(platformPluginLoaded({"stats", "30"}, "stats"));
}

TEST(CliCensus, RefusesBadCommandLinesInOneLine) {
    // A sweep is refused as a whole when its upper end passes a limit, though its lower end is
    // within it: 3..1001 for regions_by_sides, 3..401 for region_shapes. Options that are good
    // alone are refused together, as --bfile is with --json or --shapes.
    const QStringList badLines[] = {
        {"census"},
        {"census", "2"},
        {"census", "2001"},
        {"census", "12", "13"},
        {"census", "x"},
        {"census", "12", "--js"},
        {"census", "12", "--json=yes"},
        {"census", "-12"},
        {"stats", "12", "--json"},
        {"census", "12..10"},
        {"census", "3..2001"},
        {"census", "3...5"},
        {"census", "3.."},
        {"census", "..5"},
        {"census", "3..5..7"},
        {"census", "12", "--bfile", "edges"},
        {"census", "12", "--bfile", "regions_by_sides.2"},
        {"census", "12", "--bfile", "points_by_multiplicity.x"},
        {"census", "12", "--bfile", "regions", "--json"},
        {"census", "12", "--bfile", "regions", "--shapes"},
        {"census", "3..1001", "--bfile", "regions_by_sides.3"},
        {"census", "3..401", "--bfile", "region_shapes"},
        {"census", "401", "--shapes"},
        {"census", "12", "--json", "--resume"},
        {"census", "12", "-o", "sweep", "--resume"},
        {"census", "12", "--threads", "0"},
        {"census", "12", "--threads", "1025"},
        {"census", "12", "--threads", "two"},
        {"stats", "12", "--threads", "-1"},
    };
    for (const QStringList& line : badLines) {
        SCOPED_TRACE(line.join(' ').toStdString());
        // The status has to be the one for usage, not kFileStatus, so that a script can tell a
        // wrong command line from a failed write.
        ExpectOneLineError(RunCli(line), kUsageStatus);
    }
}

}  // namespace
}  // namespace orvandel
