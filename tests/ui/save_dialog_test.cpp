// The window's own save dialog, answered through its widgets.
#include <dirent.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLocale>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "app/translations.h"
#include "image_file_reader.h"
#include "modal_script.h"
#include "picture_differences.h"
#include "svg_file.h"
#include "window_fixture.h"

namespace orvandel {
namespace {

// Types a name into the dialog's name field and presses Enter.
void TypeName(QFileDialog& dialog, const QString& name) {
    // This is the object name inside Qt's own file dialog. A native dialog has no such child
    // widget, and the assertion would stop here.
    auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(field, nullptr);
    field->setText(name);
    QTest::keyClick(field, Qt::Key_Return);
}

// Picks an entry of the dialog's file type box with the arrow keys, as a
// user does.
void ChooseFilter(QFileDialog& dialog, int index) {
    // The index must be one of the box's entries, 0 to 2 here: past the last entry Down no longer
    // moves the selection and the loop would not end. Key presses also make QComboBox send its
    // activated signal, which setCurrentIndex does not.
    auto* box = dialog.findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(box, nullptr);
    while (box->currentIndex() < index) QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index) QTest::keyClick(box, Qt::Key_Up);
}

// A missing file gives an empty array, which differs from each of the expected beginnings.
QByteArray FileStart(const QString& path, int bytes) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

// Lime appears nowhere in the figure, so a lime pixel is the user's line.
constexpr TColor kLime = 0x00FF00;
// The PenColorIndex that draws in kLime; the two must agree for the lime sample of the SVG test.
constexpr std::uint8_t kLimeIndex = 3;

// The pentagon with two lime lines committed, one of them three pixels wide
// along row 900.
void DrawPentagonWithLines(WindowFixture& f) {
    f.StepTo(5);
    f.scene().Pen.PenColorIndex = kLimeIndex;
    // Three pixels wide around row 900 means rows 899 to 901, which the SVG test samples at x =
    // 170.
    f.CommitLine(40, 900, 300, 900, 3);
    f.CommitLine(500, 20, 120, 600, 1);
}

// Hidden entries are listed too, so a temporary file left behind by a save would be noticed.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(SaveDialog, OpensInTheFolderOfTheLastSave) {
    WindowFixture f;
    QTemporaryDir folder;
    const QString saved = folder.filePath("first.bmp");
    QString openedIn;
    ModalScript script;
    // The first click uses this step and really saves; the second click gets the next step, which
    // only notes the folder and cancels.
    script.Then<QFileDialog>([&](QFileDialog& dialog) { TypeName(dialog, saved); });
    script.Then<QFileDialog>([&](QFileDialog& dialog) {
        openedIn = dialog.directory().absolutePath();
        dialog.reject();
    });
    script.Start();
    f.form->BitBtn1->click();
    // Without a completed first save there would be no last folder to open in.
    ASSERT_TRUE(ReadImageFile(saved.toStdString()));
    f.form->BitBtn1->click();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(openedIn.toStdString(), QFileInfo(folder.path()).absoluteFilePath().toStdString());
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
}

TEST(SaveDialog, RefusesANameThatIsBlankOnceTrimmedAndAsksAgain) {
    WindowFixture f;
    QTemporaryDir folder;
    QStringList warnings;
    ModalScript script;
    // Each blank name takes two steps, the dialog and then the warning. With the good name at the
    // end that makes seven steps, all within one click.
    for (const char* blank : {"   ", " .bmp", "\t"}) {
        // The name is captured by value because the step runs after the loop variable is gone; the
        // other captures live until the end of the test.
        script.Then<QFileDialog>([&, blank](QFileDialog& dialog) {
            TypeName(dialog, QDir(folder.path()).filePath(blank));
        });
        script.Then<QMessageBox>([&](QMessageBox& box) {
            warnings << box.text();
            box.accept();
        });
    }
    script.Then<QFileDialog>([&](QFileDialog& dialog) { TypeName(dialog, folder.filePath("named")); });
    script.Start();
    f.form->BitBtn1->click();
    EXPECT_TRUE(script.Finished());
    ASSERT_EQ(warnings.size(), 3);
    for (const QString& warning : warnings) EXPECT_TRUE(warning.contains("blank")) << warning.toStdString();
    // The name was typed without an extension and gets that of the bitmap type, selected by
    // default. As the only entry it also shows that the blank names wrote nothing.
    EXPECT_EQ(Entries(folder.path()), QStringList{"named.bmp"});
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
}

TEST(SaveDialog, OffersBitmapFirstThenPngAndSvg) {
    WindowFixture f;
    QStringList filters;
    QString selected;
    ModalScript script;
    script.Then<QFileDialog>([&](QFileDialog& dialog) {
        filters = dialog.nameFilters();
        selected = dialog.selectedNameFilter();
        dialog.reject();
    });
    script.Start();
    f.form->BitBtn1->click();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(filters, (QStringList{"bitmap (*.bmp)", "PNG picture (*.png)", "SVG drawing (*.svg)"}));
    EXPECT_EQ(selected, filters.value(0));
}

// File types and dates are long in many languages ("Windows-BMP-Bild"); the
// list shows each whole, as wide as its column needs, in German.
TEST(SaveDialog, ShowsEachFilesSizeTypeAndDateWhole) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Translations german({"de"}, ORVANDEL_BUILT_TRANSLATIONS, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    WindowFixture f;
    QTemporaryDir folder;
    QFile bitmap(folder.filePath("figure.bmp"));
    ASSERT_TRUE(bitmap.open(QIODevice::WriteOnly));
    bitmap.close();
    f.form->SaveDialog1->InitialDir = folder.path();
    std::vector<std::pair<int, int>> widthsAndNeeds;
    ModalScript script;
    script.Then<QFileDialog>([&](QFileDialog& dialog) {
        auto* files = dialog.findChild<QTreeView*>("treeView");
        ASSERT_NE(files, nullptr);
        QElapsedTimer clock;
        clock.start();
        while (files->model()->rowCount(files->rootIndex()) == 0 && clock.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        ASSERT_EQ(files->model()->rowCount(files->rootIndex()), 1);
        const QAbstractItemView& view = *files;
        for (int column = 1; column <= 3; ++column) {
            widthsAndNeeds.emplace_back(files->header()->sectionSize(column), view.sizeHintForColumn(column));
        }
        dialog.reject();
    });
    script.Start();
    f.form->BitBtn1->click();
    EXPECT_TRUE(script.Finished());
    QLocale::setDefault(before);
    ASSERT_EQ(widthsAndNeeds.size(), 3u);
    for (const auto& [width, need] : widthsAndNeeds) EXPECT_GE(width, need);
}

// The extension typed decides, or the file type chosen when none is typed;
// a type chosen after typing puts its extension in place of the typed one.
TEST(SaveDialog, TheExtensionTypedOrChosenDecidesTheFormat) {
    enum class When { BeforeTyping, AfterTyping };
    struct Case {
        const char* typed;
        int filter;
        When chosen;
        const char* saved;
        QByteArray magic;
    };
    const QByteArray bmp("BM");
    // The escape ends before P, which is not a hex digit, so this is the byte 0x89 followed by
    // PNG.
    const QByteArray png("\x89PNG");
    const QByteArray svg("<?xml");
    // The filter numbers are 0 for bitmap, 1 for PNG and 2 for SVG. For instance, "kept.bmp" typed
    // after choosing 2 stays a bitmap, while "replaced.svg" followed by choosing 1 is saved as
    // "replaced.png". "shouted.PNG" shows that case does not matter to the format and that the
    // name is kept as typed.
    const Case cases[] = {
        {"plain", 0, When::BeforeTyping, "plain.bmp", bmp},
        {"typed.png", 0, When::BeforeTyping, "typed.png", png},
        {"typed.svg", 0, When::BeforeTyping, "typed.svg", svg},
        {"shouted.PNG", 0, When::BeforeTyping, "shouted.PNG", png},
        {"chosen", 1, When::BeforeTyping, "chosen.png", png},
        {"chosen", 2, When::BeforeTyping, "chosen.svg", svg},
        {"kept.bmp", 2, When::BeforeTyping, "kept.bmp", bmp},
        {"replaced.svg", 1, When::AfterTyping, "replaced.png", png},
    };
    // The same picture serves all the cases, since saving must not change it, while each case has
    // a new folder in which its file must be the only entry.
    WindowFixture f;
    DrawPentagonWithLines(f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        QTemporaryDir folder;
        ModalScript script;
        script.Then<QFileDialog>([&](QFileDialog& dialog) {
            auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(field, nullptr);
            // The type is chosen on one side of setText or the other, because only a choice made
            // after the text is in the field can change its extension.
            if (c.chosen == When::BeforeTyping) ChooseFilter(dialog, c.filter);
            field->setText(folder.filePath(c.typed));
            if (c.chosen == When::AfterTyping) ChooseFilter(dialog, c.filter);
            QTest::keyClick(field, Qt::Key_Return);
        });
        script.Start();
        f.form->BitBtn1->click();
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(Entries(folder.path()), QStringList{c.saved});
        const QString path = folder.filePath(c.saved);
        EXPECT_EQ(FileStart(path, int(c.magic.size())), c.magic);
        // An SVG file holds shapes and no pixels to compare; the next test covers its content.
        if (c.magic == svg) continue;
        const auto decoded = ReadImageFile(path.toStdString());
        ASSERT_TRUE(decoded);
        EXPECT_EQ(DifferingPixels(*decoded, f.pictures().BasePicture), 0);
    }
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
}

// The figure's chords, dots and circle and every committed line, as shapes
// that rsvg-convert draws where BasePicture has them.
TEST(SaveDialog, SvgHoldsTheFigureAndTheCommittedLinesAsShapes) {
    WindowFixture f;
    DrawPentagonWithLines(f);
    QTemporaryDir folder;
    const QString path = folder.filePath("pentagon.svg");
    ModalScript script;
    script.Then<QFileDialog>([&](QFileDialog& dialog) { TypeName(dialog, path); });
    script.Start();
    f.form->BitBtn1->click();
    ASSERT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
    const SvgContents svg = ReadSvg(path);
    EXPECT_EQ(svg.Root.value("version"), u"1.1");
    EXPECT_EQ(svg.Root.value("width"), u"1001");
    // Five vertices give 5 * 4 / 2 = 10 chords; with the two committed lines that is 12.
    EXPECT_EQ(svg.Elements.at("line"), 5 * 4 / 2 + 2);
    // The disc, the vertex dots, the centre dot and the circle.
    EXPECT_EQ(svg.Elements.at("circle"), 1 + 5 + 1 + 1);

    const QString drawn = folder.filePath("drawn.png");
    // Returns the text of what went wrong, empty when the drawing succeeded.
    const QString rsvg = DrawSvgWithRsvg(path, drawn);
    ASSERT_TRUE(rsvg.isEmpty()) << rsvg.toStdString();
    const auto picture = ReadImageFile(drawn.toStdString());
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width, 1001);
    const TBitmap& base = f.pictures().BasePicture;
    struct Sample {
        int x, y;
    };
    // A corner for the background, the three rows of the wide line and the centre dot.
    for (const Sample s : {Sample{0, 0}, Sample{170, 899}, Sample{170, 900}, Sample{170, 901}, Sample{500, 500}}) {
        EXPECT_EQ(picture->Pixel(s.x, s.y), base.Pixel(s.x, s.y)) << s.x << ", " << s.y;
    }
    // Agreement with BasePicture alone would also hold if the line were absent from both, so the
    // colour is checked by itself.
    EXPECT_EQ(picture->Pixel(170, 900), kLime);
}

std::set<std::string> RawEntries(const std::string& folder) {
    std::set<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) names.insert(entry->d_name);
    }
    return names;
}

// Qt shows a name that is not UTF-8 with U+FFFD for each byte it cannot
// read; a dialog returns a name so shown when the user picks such a file in
// a desktop's own dialog, or pastes or types a path as Qt shows it. The
// picture must reach the real file in the real folder, rather than fail
// for a folder of the name as shown, or make a new file of it.
TEST(SaveDialog, ReachesTheFileAndFolderWhoseNamesAreNotUtf8) {
    WindowFixture f;
    DrawPentagonWithLines(f);
    QTemporaryDir folder;
    const std::string subfolder = folder.path().toStdString() + "/dossier \xe9t\xe9";
    const std::string file = subfolder + "/caf\xe9.png";
    ASSERT_EQ(mkdir(subfolder.c_str(), 0700), 0);
    std::ofstream(file) << "old contents";
    const QString shown = QFile::decodeName(QByteArray::fromStdString(file));
    QString returned;
    ModalScript script;
    script.Then<QFileDialog>([&](QFileDialog& dialog) {
        TypeName(dialog, shown);
        returned = dialog.selectedFiles().value(0);
    });
    script.Start();
    f.form->BitBtn1->click();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(returned.count(QChar::ReplacementCharacter), 3) << returned.toStdString();
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
    EXPECT_EQ(RawEntries(subfolder), std::set<std::string>{"caf\xe9.png"});
    const auto decoded = ReadImageFile(file);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(DifferingPixels(*decoded, f.pictures().BasePicture), 0);
    // Qt cannot name these entries to remove them with the folder.
    std::filesystem::remove_all(subfolder);
}

TEST(SaveDialog, ANameWithAnotherExtensionIsRefusedAndNothingIsWritten) {
    WindowFixture f;
    QTemporaryDir folder;
    ModalScript script;
    script.Then<QFileDialog>([&](QFileDialog& dialog) { TypeName(dialog, folder.filePath("notes.txt")); });
    script.Start();
    f.form->BitBtn1->click();
    // Unlike a blank name, a wrong extension does not bring the dialog back: one step is enough,
    // and the refusal arrives in errors.
    ASSERT_EQ(f.errors.size(), 1);
    EXPECT_TRUE(f.errors.first().contains(".bmp, .png or .svg")) << f.errors.first().toStdString();
    EXPECT_TRUE(Entries(folder.path()).isEmpty());
}

}  // namespace
}  // namespace orvandel
