// The real program under a real locale, built into the test's own folder of
// locales, on a real X server: its window, its save dialog and a refused
// save speak the locale's language, as the translation file has it.
#include <memory>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>

#include "app/translations.h"
#include "expected_area.h"
#include "program_under_x.h"
#include "translation_file.h"
#include "ui/main_window.h"

namespace orvandel {
namespace {

const QRect kDrawingArea{8, 8, 1001, 1001};
// The controls right of the drawing area, their frames included.
const QRect kControls{1012, 0, 142, 1019};

struct RealLocale {
    std::string Language;  // as the translation file names it
    const char* Locale;
};

void PrintTo(const RealLocale& locale, std::ostream* out) { *out << locale.Locale; }

XScreenSetup InLocale(const char* locale) {
    XScreenSetup setup;
    setup.Environment = {QString("LOCPATH=") + ORVANDEL_TEST_LOCALES, QString("LANG=") + locale,
                         QString("LC_ALL=") + locale, "LANGUAGE="};
    return setup;
}

class RealProgramInLocale : public ::testing::TestWithParam<RealLocale> {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(ORVANDEL_TEST_LOCALES).exists(GetParam().Locale)) << "the locale was not built";
        program = std::make_unique<ProgramUnderX>(InLocale(GetParam().Locale));
        ASSERT_TRUE(program->Problem().isEmpty()) << program->Problem().toStdString();
        ASSERT_EQ(WaitUntilShown(*program, kDrawingArea, ExpectedArea(3, Overlays::None)), 0);
    }
    void TearDown() override {
        if (program) {
            EXPECT_EQ(program->Stop(), 0) << "the program did not end cleanly";
        }
    }

    QString Translated(const char* context, const char* source) const {
        return file.Translated(context, source).value_or(QString("(no translation of \"%1\")").arg(source));
    }

    const TranslationFile file = ReadTranslationFile(ORVANDEL_SOURCE_DIR "/translations/orvandel_" +
                                                     QString::fromStdString(GetParam().Language) + ".ts");
    // This process speaks the language too, to draw what the program must show.
    const Translations translations{{QString::fromStdString(GetParam().Language)}, ORVANDEL_BUILT_TRANSLATIONS,
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    std::unique_ptr<ProgramUnderX> program;
};

// The controls are compared pixel for pixel with a window made in this
// process in the same language, whose texts are the translation file's.
TEST_P(RealProgramInLocale, ShowsTheWindowsTextsInTheLanguage) {
    TForm1 expected;
    expected.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(expected.BitBtn2->text(), Translated("orvandel::TForm1", "clipboard"));
    ASSERT_EQ(expected.CheckBox1->text(), Translated("orvandel::TForm1", "intersections"));
    ASSERT_EQ(expected.Label2->text(), Translated("orvandel::TForm1", "edges"));
    EXPECT_EQ(WaitUntilShown(*program, kControls, expected.grab(kControls).toImage()), 0);

    // Seven edges, their crossings and the panel, labelled in the language.
    for (int click = 0; click < 4; ++click) ASSERT_TRUE(program->Click({1080, 276}));
    ASSERT_EQ(WaitUntilShown(*program, kDrawingArea, ExpectedArea(7, Overlays::None)), 0);
    ASSERT_TRUE(program->Click({1034, 216}));
    ASSERT_EQ(WaitUntilShown(*program, kDrawingArea, ExpectedArea(7, Overlays::Crossings)), 0);
    ASSERT_TRUE(program->Click({1080, 172}));
    EXPECT_EQ(WaitUntilShown(*program, kDrawingArea, ExpectedArea(7, Overlays::CrossingsAndStatistics)), 0);
}

// Qt's own dialog carries Qt's translation of its title; the refusal of a
// name that chooses no format is the program's, its text compared pixel for
// pixel with a message box made in this process.
TEST_P(RealProgramInLocale, SpeaksTheLanguageInTheSaveDialogAndWhenASaveIsRefused) {
    QTemporaryDir folder;
    const QString path = folder.filePath("notes.txt");
    const QString dialogTitle = QCoreApplication::translate("QFileDialog", "Save As");
    ASSERT_NE(dialogTitle, "Save As") << "Qt's translation was not loaded";
    ASSERT_TRUE(program->Key("ctrl+s"));
    ASSERT_TRUE(program->Xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + dialogTitle + "$",
                                  "windowfocus", "--sync", "%1"}))
        << "no dialog named " << dialogTitle.toStdString();
    ASSERT_TRUE(program->Xdotool({"type", "--delay", "20", path}));
    ASSERT_TRUE(program->Xdotool({"key", "Return"}));
    ASSERT_TRUE(program->WaitForWindow(dialogTitle, false));

    TForm1 window;
    const QString refusal =
        Translated("PictureFile", "cannot write \"%1\": %2")
            .arg(path, Translated("PictureFile", "the name must end in .bmp, .png or .svg, which chooses the format"));
    QMessageBox expected(QMessageBox::Critical, window.windowTitle(), refusal, QMessageBox::Ok, &window);
    expected.show();
    QCoreApplication::processEvents();
    const QLabel* text = expected.findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(text, nullptr);

    QList<QRect> boxes;
    QElapsedTimer clock;
    clock.start();
    while ((boxes = program->OtherWindows(window.windowTitle())).isEmpty() && clock.elapsed() < 10000) {
        QThread::msleep(100);
    }
    ASSERT_EQ(boxes.size(), 1) << "no message box";
    const QRect shownText = text->geometry().translated(boxes.first().topLeft());
    EXPECT_EQ(WaitUntilShown(*program, shownText, expected.grab(text->geometry()).toImage()), 0);
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_TRUE(program->Xdotool({"key", "Return"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, RealProgramInLocale,
                         ::testing::Values(RealLocale{"de", "de_DE.UTF-8"}, RealLocale{"fr", "fr_FR.UTF-8"},
                                           RealLocale{"ru", "ru_RU.UTF-8"}),
                         [](const auto& info) { return info.param.Language; });

}  // namespace
}  // namespace orvandel
