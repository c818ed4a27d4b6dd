// The window and the command line in a German locale, whose decimal
// separator is a comma, built into the test's own folder of locales so that
// the machine's installed locales do not matter.
#include <clocale>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include "image_file_reader.h"
#include "picture_differences.h"
#include "panel_closing_line.h"
#include "render/captions.h"
#include "ui/edge_count.h"
#include "window_fixture.h"

namespace orvandel {
namespace {

struct CliOutcome {
    int ExitCode;
    QByteArray Out;
    QByteArray Err;
};

// localeEnvironment: extra variables for the command, e.g. LC_ALL=C.
CliOutcome RunCli(const QStringList& arguments, const QStringList& localeEnvironment = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : localeEnvironment) {
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    }
    process.setProcessEnvironment(environment);
    process.start(ORVANDEL_CLI, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(DecimalComma, TheLocaleIsInEffectForTheCLibraryAndForQt) {
    ASSERT_NE(std::setlocale(LC_NUMERIC, nullptr), nullptr);
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "de_DE.UTF-8");
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(QLocale::system().decimalPoint(), ",");
}

struct AngleCase {
    int N;
    const char* Angle;
};

TEST(DecimalComma, TheAngleLabelShowsOneCommaAndTheRightDigits) {
    WindowFixture f;
    for (const AngleCase& c : {AngleCase{3, "120"}, AngleCase{4, "90"}, AngleCase{7, "51,43"},
                               AngleCase{16, "22,5"}, AngleCase{60, "6"}}) {
        SetEdgeCount(f.scene(), *f.form->Label1, *f.form->Label3, static_cast<std::uint8_t>(c.N));
        EXPECT_EQ(f.form->Label3->text().toStdString(), c.Angle) << "n = " << c.N;
        EXPECT_EQ(AngleCaption(f.scene().Model), c.Angle) << "n = " << c.N;
    }
}

// The panel is compared with the one the command line draws in the C locale,
// which goes without the window's closing line.
TEST(DecimalComma, TheStatisticsPanelIsDrawnAsInTheCLocale) {
    QTemporaryDir folder;
    const QString reference = folder.filePath("reference.png");
    ASSERT_EQ(RunCli({"render", "60", "--crossings", "--statistics", "-o", reference}, {"LC_ALL=C"})
                  .ExitCode,
              0);
    const auto expected = ReadImageFile(reference.toStdString());
    ASSERT_TRUE(expected);

    WindowFixture f;
    SetEdgeCount(f.scene(), *f.form->Label1, *f.form->Label3, 60);
    f.form->BitBtn3->click();
    f.form->CheckBox1->setChecked(true);
    f.form->BitBtn4->click();
    EXPECT_EQ(DifferingPixelsOutside(*expected, f.area().Image(), kClosingLine), 0);
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join('\n').toStdString();
}

TEST(DecimalComma, CommandLineStatisticsAreTheSameAsInTheCLocale) {
    for (const char* n : {"7", "60"}) {
        const CliOutcome german = RunCli({"stats", n});
        const CliOutcome plain = RunCli({"stats", n}, {"LC_ALL=C"});
        ASSERT_EQ(german.ExitCode, 0) << n;
        ASSERT_EQ(plain.ExitCode, 0) << n;
        EXPECT_EQ(german.Out, plain.Out) << n;
    }
    EXPECT_TRUE(RunCli({"stats", "60"}).Out.contains("\ndiagonals\t1710\n"));
}

// The window speaks German here; the command line, which scripts read, keeps
// its English messages, the picture files' refusals among them.
TEST(DecimalComma, CommandLineMessagesAreTheSameAsInTheCLocale) {
    QTemporaryDir folder;
    const QStringList refused = {"render", "5", "-o", folder.filePath("notes.txt")};
    const CliOutcome german = RunCli(refused);
    const CliOutcome plain = RunCli(refused, {"LC_ALL=C"});
    EXPECT_NE(german.ExitCode, 0);
    EXPECT_EQ(german.ExitCode, plain.ExitCode);
    EXPECT_FALSE(german.Err.isEmpty());
    EXPECT_EQ(german.Err, plain.Err);
}

TEST(DecimalComma, SvgPicturesAreTheSameAsInTheCLocale) {
    QTemporaryDir folder;
    const QString german = folder.filePath("german.svg");
    const QString plain = folder.filePath("plain.svg");
    ASSERT_EQ(RunCli({"render", "9", "--crossings", "--statistics", "-o", german}).ExitCode, 0);
    ASSERT_EQ(RunCli({"render", "9", "--crossings", "--statistics", "-o", plain}, {"LC_ALL=C"}).ExitCode, 0);
    QFile germanFile(german);
    QFile plainFile(plain);
    ASSERT_TRUE(germanFile.open(QIODevice::ReadOnly) && plainFile.open(QIODevice::ReadOnly));
    const QByteArray document = germanFile.readAll();
    EXPECT_EQ(document, plainFile.readAll());
    EXPECT_TRUE(document.contains(" r=\"2.5\"/>"));
}

}  // namespace
}  // namespace orvandel

// The locale is chosen before the application object exists, which sets the
// C library's locale from the environment; the command-line children inherit it.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LOCPATH", ORVANDEL_TEST_LOCALES, 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
