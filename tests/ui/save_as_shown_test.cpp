// The picture as the drawing area shows it, saved and copied.
#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "answering_dialog.h"
#include "image_file_reader.h"
#include "keyed_window.h"
#include "modal_script.h"
#include "picture_differences.h"
#include "svg_file.h"

namespace orvandel {
namespace {

// The pentagon with its regions, its markers, the statistics panel and the
// legend: all of it on the drawing area, none of it but the regions in
// BasePicture.
struct ShownPentagon : KeyedWindow {
    ShownPentagon() {
        StepTo(5);
        form->CheckBox3->setChecked(true);
        form->CheckBox1->setChecked(true);
        form->BitBtn4->click();
    }
};

QCheckBox* AsShownBox(QFileDialog& dialog) {
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (box->text().remove('&') == "as shown, with crossing markers and statistics") return box;
    }
    return nullptr;
}

// The dialog's check box, off at first: checked, the file holds the drawing
// area's pixels; the next time it is still checked.
TEST(SaveAsShown, TheDialogsCheckBoxSavesTheDrawingAreasPixels) {
    ShownPentagon f;
    QTemporaryDir folder;
    const QString first = folder.filePath("shown.bmp");
    const QString second = folder.filePath("again.png");
    bool offAtFirst = false;
    bool stillOn = false;
    ModalScript script;
    script.Then<QFileDialog>([&](QFileDialog& dialog) {
        QCheckBox* box = AsShownBox(dialog);
        ASSERT_NE(box, nullptr);
        offAtFirst = !box->isChecked();
        QTest::mouseClick(box, Qt::LeftButton);
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(first);
        QTest::keyClick(dialog.findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
    });
    script.Then<QFileDialog>([&](QFileDialog& dialog) {
        stillOn = AsShownBox(dialog)->isChecked();
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(second);
        QTest::keyClick(dialog.findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
    });
    script.Start();
    f.form->BitBtn1->click();
    f.form->BitBtn1->click();
    ASSERT_TRUE(script.Finished());
    EXPECT_TRUE(offAtFirst);
    EXPECT_TRUE(stillOn);
    for (const QString& path : {first, second}) {
        const auto saved = ReadImageFile(path.toStdString());
        ASSERT_TRUE(saved) << path.toStdString();
        EXPECT_EQ(DifferingPixels(*saved, f.area()), 0) << path.toStdString();
        EXPECT_NE(DifferingPixels(*saved, f.base()), 0);
    }
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
}

// As vectors: the markers as circles and the panel's and the legend's rows
// as text, over the figure and its regions.
TEST(SaveAsShown, SvgHoldsTheMarkersThePanelAndTheLegendAsShapes) {
    ShownPentagon f;
    QTemporaryDir folder;
    const QString path = folder.filePath("shown.svg");
    Answer(f, path, true);
    f.form->BitBtn1->click();
    ASSERT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
    const SvgContents svg = ReadSvg(path);
    // The disc, the dots and the circle, and the five crossings.
    EXPECT_EQ(svg.Elements.at("circle"), 1 + 5 + 1 + 1 + 5);
    // The panel's 14 rows and 11 values, the legend's 11 rows and 10 values.
    EXPECT_EQ(svg.Elements.at("text"), 14 + 11 + 11 + 10);
    EXPECT_EQ(svg.Elements.at("polygon"), 11) << "the regions";
}

// Without the check box, "file" saves BasePicture as it always has; the
// lens is never saved, its box taken from BasePicture as its leaving would.
TEST(SaveAsShown, UncheckedSavesBasePictureAndTheLensIsNeverSaved) {
    ShownPentagon f;
    QTemporaryDir folder;
    Answer(f, folder.filePath("base.bmp"));
    f.form->BitBtn1->click();
    auto saved = ReadImageFile(folder.filePath("base.bmp").toStdString());
    ASSERT_TRUE(saved);
    EXPECT_EQ(DifferingPixels(*saved, f.base()), 0);

    f.Key(Qt::Key_M);
    const QImage withLens = Snapshot(f.area());
    Answer(f, folder.filePath("lens.bmp"), true);
    f.form->BitBtn1->click();
    saved = ReadImageFile(folder.filePath("lens.bmp").toStdString());
    ASSERT_TRUE(saved);
    QImage expected = withLens.copy();
    for (int y = 440; y < 561; ++y) {
        for (int x = 440; x < 561; ++x) expected.setPixel(x, y, f.base().Image().pixel(x, y));
    }
    EXPECT_EQ(DifferingPixels(*saved, expected), 0);
    EXPECT_NE(withLens, expected) << "the lens was on the drawing area";
}

// The panel and the legend drawn after the lens stand over it on the
// screen, and so in the file: only the part of the lens's box they leave
// showing takes BasePicture's pixels.
TEST(SaveAsShown, APanelDrawnOverTheLensIsSavedWhole) {
    ShownPentagon f;
    f.Key(Qt::Key_M);
    // Between the legend and the panel, reaching into both.
    f.form->PaintBox1->OnMouseMove(500, 500);
    f.form->PaintBox1->OnMouseDown(TMouseButton::mbLeft, 500, 500);
    f.form->PaintBox1->OnMouseMove(590, 300);
    f.form->PaintBox1->OnMouseUp(TMouseButton::mbLeft, 590, 300);
    f.form->BitBtn4->click();
    ASSERT_TRUE(f.pictures().OnArea.Statistics && f.pictures().OnArea.Legend);
    const QImage shown = Snapshot(f.area());
    QTemporaryDir folder;
    Answer(f, folder.filePath("over.bmp"), true);
    f.form->BitBtn1->click();
    const auto saved = ReadImageFile(folder.filePath("over.bmp").toStdString());
    ASSERT_TRUE(saved);
    QImage expected = shown.copy();
    const TRect lens = LensRect(f.form->Lens());
    const TRect panels[] = {*f.pictures().OnArea.Statistics, *f.pictures().OnArea.Legend};
    for (int y = lens.Top; y < lens.Bottom; ++y) {
        for (int x = lens.Left; x < lens.Right; ++x) {
            const bool covered = std::any_of(std::begin(panels), std::end(panels), [&](const TRect& r) {
                return r.Left <= x && x < r.Right && r.Top <= y && y < r.Bottom;
            });
            if (!covered) expected.setPixel(x, y, f.base().Image().pixel(x, y));
        }
    }
    EXPECT_EQ(DifferingPixels(*saved, expected), 0);
    EXPECT_NE(shown, expected) << "the lens shows between the two";
}

TEST(SaveAsShown, ControlShiftCCopiesThePictureAsShown) {
    ShownPentagon f;
    f.Key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), f.area().Image());
    f.Key(QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), f.base().Image());
}

}  // namespace
}  // namespace orvandel
