// Tests of saving to a file and copying to the clipboard.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "answering_dialog.h"
#include "non_regular_files.h"
#include "picture_differences.h"
#include "render/figure.h"

namespace orvandel {
namespace {

// Drives the window's save and copy buttons and compares what comes out with BasePicture pixel for
// pixel. The save tests first set the dialog's answer, then click, then look at the file, the
// folder or the window's errors. The clipboard test reads the system clipboard after each click.
// Contents gives an empty array when a file can't be opened, so a check on its first bytes fails
// instead of passing by accident.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The size is asserted first, so a picture of the wrong size ends the helper before its pixels are
// compared.
void ExpectFileHoldsTheBasePicture(WindowFixture& f, const QString& path) {
    const auto decoded = ReadImageFile(path.toStdString());
    ASSERT_TRUE(decoded) << path.toStdString();
    ASSERT_EQ(decoded->Width, 1001);
    ASSERT_EQ(decoded->Height, 1001);
    EXPECT_EQ(DifferingPixels(*decoded, f.pictures().BasePicture), 0);
}

TEST(SaveToFile, WritesTheBasePictureWithoutMarkersAsBmp) {
    WindowFixture f;
    f.StepTo(5);
    f.form->CheckBox1->setChecked(true);
    f.CommitLine(40, 900, 300, 900, 2);  // a committed line belongs to the picture
    QTemporaryDir folder;
    const QString path = folder.filePath("pentagon.bmp");
    Answer(f, path);
    f.form->BitBtn1->click();
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
    EXPECT_TRUE(Contents(path).startsWith("BM"));
    ExpectFileHoldsTheBasePicture(f, path);
    const auto decoded = ReadImageFile(path.toStdString());
    // This point is a crossing of the pentagon's diagonals, where a marker would be gray; (100,
    // 900) lies on the committed line.
    EXPECT_NE(decoded->Pixel(608, 352), clGray);
    EXPECT_EQ(decoded->Pixel(100, 900), clBlack);
}

TEST(SaveToFile, CancelWritesNothingAndChangesNothing) {
    WindowFixture f;
    QTemporaryDir folder;
    AnsweringDialog& dialog = Answer(f, "");
    const QImage before = Snapshot(f.area());
    f.form->BitBtn1->click();
    // Shows that the dialog really opened, since a click that did nothing would also leave the
    // folder empty.
    EXPECT_EQ(dialog.asked, 1);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_EQ(f.area().Image(), before);
    EXPECT_TRUE(f.errors.isEmpty());
}

TEST(SaveToFile, RefusesDevicesPipesAndSocketsAndLeavesThemAsTheyWere) {
    WindowFixture f;
    QTemporaryDir folder;
    std::vector<std::string> skipped;
    const std::vector<SpecialFile> specials = MakeSpecialFiles(folder.path(), skipped);
    // Keeps the loop below from passing with nothing to try.
    ASSERT_GE(specials.size(), 3u);
    for (const SpecialFile& special : specials) {
        SCOPED_TRACE(special.Path.toStdString());
        // Errors pile up across saves, so clearing them makes the count of one below belong to
        // this file.
        f.errors.clear();
        Answer(f, special.Path);
        f.form->BitBtn1->click();
        ASSERT_EQ(f.errors.size(), 1);
        EXPECT_TRUE(f.errors.first().contains("not a regular file")) << f.errors.first().toStdString();
        EXPECT_EQ(SpecialFileState(special.Path), special.Description);
    }
}

TEST(Clipboard, HoldsTheBasePictureWithCommittedLinesAndWithoutMarkers) {
    WindowFixture f;
    f.form->CheckBox1->setChecked(true);
    f.CommitLine(40, 900, 300, 900, 2);
    f.form->BitBtn2->click();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(1001, 1001));
    // QImage compares unequal when formats differ, so the copy is brought to RGB32 first.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), f.pictures().BasePicture.Image());
    EXPECT_EQ(FromQRgb(copied.pixel(100, 900)), clBlack);

    f.form->BitBtn3Click();  // repaint removes the line from the next copy
    f.form->BitBtn2->click();
    EXPECT_NE(FromQRgb(QGuiApplication::clipboard()->image().pixel(100, 900)), clBlack);
}

}  // namespace
}  // namespace orvandel
