// A press that a modal dialog interrupts: the save dialog opens while a
// button is held on the window, which then never sees the release. Qt's
// own modal machinery runs, on the offscreen platform.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QTest>

#include "modal_script.h"
#include "window_fixture.h"

namespace orvandel {
namespace {

struct Interrupted : WindowFixture {
    // Opens the save dialog, notes what the window is doing while it is up
    // and cancels it.
    void OpenAndCancelTheDialog() {
        ModalScript script;
        script.Then<QFileDialog>([this](QFileDialog& dialog) {
            timerRanBehindTheDialog = form->Timer1->isActive();
            draggingBehindTheDialog = form->Pointer().Dragging;
            edgeCountColourBehindTheDialog = form->Label1->Color();
            dialog.reject();
        });
        script.Start();
        form->BitBtn1->click();
        EXPECT_TRUE(script.Finished());
    }
    bool timerRanBehindTheDialog = true;
    bool draggingBehindTheDialog = true;
    TColor edgeCountColourBehindTheDialog = 0;
};

TEST(LostPress, EndsTheStepperAsTheReleaseWouldAndAtOnce) {
    Interrupted f;
    f.form->CheckBox1->setChecked(true);
    QTest::mouseMove(f.form->Label1, QPoint(50, 12));
    QTest::mousePress(f.form->Label1, Qt::LeftButton, {}, QPoint(50, 12));
    ASSERT_EQ(f.n(), 4);
    ASSERT_TRUE(f.form->Timer1->isActive());
    ASSERT_FALSE(f.scene().CrossingsShown);

    f.OpenAndCancelTheDialog();
    EXPECT_FALSE(f.timerRanBehindTheDialog);
    EXPECT_FALSE(f.form->Timer1->isActive());
    EXPECT_EQ(f.form->Stepper().Mode(), StepMode::Idle);
    // The dialog has the pointer; once it closes the label has it again.
    EXPECT_EQ(f.edgeCountColourBehindTheDialog, clYellow);
    EXPECT_EQ(f.form->Label1->Color(), 0x00C0FFu);
    EXPECT_TRUE(f.scene().CrossingsShown) << "the crossings for the last n are shown, as at a release";
    QTest::qWait(500);
    EXPECT_EQ(f.n(), 4);
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
}

// The band and the marks go, the markers they wiped come back, and nothing
// reaches BasePicture; later moves with no button held draw no band.
TEST(LostPress, DropsALineDragWithoutCommittingIt) {
    Interrupted f;
    f.form->CheckBox1->setChecked(true);
    for (int i = 0; i < 4; ++i) {
        f.form->Stepper().Label1MouseDown(TMouseButton::mbLeft);
        f.form->Stepper().Label1MouseUp();
    }
    ASSERT_EQ(f.n(), 7);
    TPaintBox* box = f.form->PaintBox1;
    QTest::mouseMove(box, QPoint(300, 300));
    const QImage before = Snapshot(f.area());
    const QImage base = Snapshot(f.pictures().BasePicture);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(box, QPoint(500, 480));
    QTest::mouseMove(box, QPoint(700, 650));
    ASSERT_NE(Snapshot(f.area()), before) << "no band to drop";

    f.OpenAndCancelTheDialog();
    EXPECT_FALSE(f.draggingBehindTheDialog);
    EXPECT_FALSE(f.form->Pointer().Dragging);
    EXPECT_EQ(Snapshot(f.pictures().BasePicture), base);
    EXPECT_EQ(Snapshot(f.area()), before);
    QTest::mouseMove(box, QPoint(310, 310));
    QTest::mouseMove(box, QPoint(300, 300));
    EXPECT_EQ(Snapshot(f.area()), before);
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
}

// The lens has nothing to commit: it stays where the drag took it.
TEST(LostPress, EndsALensDragWhereTheLensStands) {
    Interrupted f;
    f.form->magnBoxMouseDown();
    ASSERT_TRUE(f.form->Lens().MagnifierOn);
    TPaintBox* box = f.form->PaintBox1;
    QTest::mouseMove(box, QPoint(500, 500));
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(500, 500));
    QTest::mouseMove(box, QPoint(560, 540));
    ASSERT_EQ(f.form->Lens().LensX, 560);

    f.OpenAndCancelTheDialog();
    EXPECT_FALSE(f.draggingBehindTheDialog);
    EXPECT_FALSE(f.form->Pointer().Dragging);
    QTest::mouseMove(box, QPoint(600, 600));
    EXPECT_EQ(f.form->Lens().LensX, 560);
    EXPECT_EQ(f.form->Lens().LensY, 540);
}

}  // namespace
}  // namespace orvandel
