#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "image_file_reader.h"
#include "platform/bitmap.h"
#include "render/crossing_markers.h"
#include "render/scene.h"
#include "render/statistics_panel.h"

namespace orvandel {
namespace {

struct Outcome {
    int exitCode;
    QString out;
    QString err;
};

Outcome RunCli(const QStringList& arguments) {
    QProcess process;
    process.start(ORVANDEL_CLI, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

void ExpectOneLineError(const Outcome& outcome) {
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.out.isEmpty()) << outcome.out.toStdString();
    EXPECT_EQ(outcome.err.count('\n'), 1) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.startsWith("orvandel-cli: ")) << outcome.err.toStdString();
}

TEST(CliRender, SavesTheBasePictureAsBmpAndPng) {
    TBitmap drawingArea(1001, 1001);
    Scene expected;
    SetEdgeCount(expected.Model, 12);
    CreateScene(expected, drawingArea.Canvas());
    const TBitmap& picture = expected.Pictures.BasePicture;

    QTemporaryDir folder;
    for (const char* name : {"twelve.bmp", "twelve.PNG"}) {
        const QString path = folder.filePath(name);
        const Outcome outcome = RunCli({"render", "12", "-o", path});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        const auto decoded = ReadImageFile(path.toStdString());
        ASSERT_TRUE(decoded) << name;
        ASSERT_EQ(decoded->Width, 1001);
        ASSERT_EQ(decoded->Height, 1001);
        int differing = 0;
        for (int y = 0; y < 1001; ++y) {
            for (int x = 0; x < 1001; ++x) differing += decoded->Pixel(x, y) != picture.Pixel(x, y);
        }
        EXPECT_EQ(differing, 0) << name;
    }
    EXPECT_EQ(FilesIn(folder.path()).size(), 2);
}

TEST(CliRender, ReplacesAnExistingFileWithACompleteOne) {
    QTemporaryDir folder;
    const QString path = folder.filePath("old.bmp");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("not a picture");
    }
    ASSERT_EQ(RunCli({"render", "5", "-o", path}).exitCode, 0);
    const auto decoded = ReadImageFile(path.toStdString());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Pixel(0, 0), 0xE0E0E0u);
    EXPECT_EQ(FilesIn(folder.path()), QStringList{"old.bmp"});
}

int CountDifferences(const DecodedImage& decoded, const TBitmap& picture) {
    int differing = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) differing += decoded.Pixel(x, y) != picture.Pixel(x, y);
    }
    return differing;
}

TEST(CliRender, WithCrossingsAndStatisticsSavesWhatTheDrawingAreaShows) {
    TBitmap drawingArea(1001, 1001);
    Scene expected;
    SetEdgeCount(expected.Model, 9);
    CreateScene(expected, drawingArea.Canvas());
    RefreshAll(expected.Pictures);
    ShowCrossings(expected);
    QTemporaryDir folder;

    const QString markers = folder.filePath("markers.png");
    ASSERT_EQ(RunCli({"render", "9", "--crossings", "-o", markers}).exitCode, 0);
    const auto withMarkers = ReadImageFile(markers.toStdString());
    ASSERT_TRUE(withMarkers);
    EXPECT_EQ(CountDifferences(*withMarkers, drawingArea), 0);

    DrawStatisticsPanel(expected);
    const QString panel = folder.filePath("panel.bmp");
    ASSERT_EQ(RunCli({"render", "9", "-o", panel, "--statistics", "--crossings"}).exitCode, 0);
    const auto withPanel = ReadImageFile(panel.toStdString());
    ASSERT_TRUE(withPanel);
    EXPECT_EQ(CountDifferences(*withPanel, drawingArea), 0);
}

TEST(CliStats, PrintsThePanelRowsWithTheirValues) {
    const Outcome twelve = RunCli({"stats", "12"});
    EXPECT_EQ(twelve.exitCode, 0);
    EXPECT_EQ(twelve.out.toStdString(),
              "edges/angles\t12\ndiagonals\t54\n2\t228\n3\t60\n4\t12\n5\t0\n6\t0\n7\t0\n8\t0\n"
              "> 8\t0\ncenter\t6\n");
    EXPECT_TRUE(twelve.err.isEmpty());
    EXPECT_TRUE(RunCli({"stats", "7"}).out.contains("\n2\t35\n"));
}

TEST(CliHelp, SaysHowToUseIt) {
    const Outcome outcome = RunCli({"--help"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.out.contains("render N -o FILE"));
    EXPECT_TRUE(outcome.out.contains("stats N"));
}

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
    ExpectOneLineError(RunCli(arguments));
    EXPECT_TRUE(FilesIn(folder.path()).isEmpty()) << FilesIn(folder.path()).join(",").toStdString();
}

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
        BadInput{"BelowRange", {"render", "2", "-o", "@/a.bmp"}},
        BadInput{"AboveRange", {"render", "61", "-o", "@/a.bmp"}},
        BadInput{"TwoCounts", {"render", "5", "6", "-o", "@/a.bmp"}},
        BadInput{"UnknownOption", {"render", "5", "--colour", "-o", "@/a.bmp"}},
        BadInput{"MissingOutput", {"render", "5"}},
        BadInput{"OutputWithoutName", {"render", "5", "-o"}},
        BadInput{"OutputTwice", {"render", "5", "-o", "@/a.bmp", "-o", "@/b.bmp"}},
        BadInput{"UnknownExtension", {"render", "5", "-o", "@/a.jpg"}},
        BadInput{"NoExtension", {"render", "5", "-o", "@/picture"}},
        BadInput{"OutputIsAFolder", {"render", "5", "-o", "@"}},
        BadInput{"FolderNamedLikeAPicture", {"render", "5", "-o", "@/"}},
        BadInput{"MissingFolder", {"render", "5", "-o", "@/missing/a.bmp"}},
        BadInput{"StatisticsWithoutCrossings", {"render", "5", "--statistics", "-o", "@/a.bmp"}},
        BadInput{"CrossingsTwice", {"render", "5", "--crossings", "--crossings", "-o", "@/a.bmp"}},
        BadInput{"StatsWithOutput", {"stats", "5", "-o", "@/a.bmp"}},
        BadInput{"StatsWithoutCount", {"stats"}},
        BadInput{"HelpWithArguments", {"--help", "render"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliBadInput, FolderNamedLikeAPictureStaysAFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.bmp"));
    ExpectOneLineError(RunCli({"render", "5", "-o", folder.filePath("taken.bmp")}));
    EXPECT_TRUE(QFileInfo(folder.filePath("taken.bmp")).isDir());
    EXPECT_TRUE(FilesIn(folder.path()).isEmpty());
}

}  // namespace
}  // namespace orvandel
