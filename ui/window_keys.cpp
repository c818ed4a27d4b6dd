// The window's keys, and the marks and markers put back after a key changed
// BasePicture.
#include <QKeySequence>
#include <QShortcut>

#include "render/crossing_markers.h"
#include "render/line_history.h"
#include "render/pictures.h"
#include "render/vertex_marks.h"
#include "ui/magnifier_tool.h"
#include "ui/main_window.h"

namespace orvandel {
namespace {

QString KeyName(const QKeySequence& keys) { return keys.toString(QKeySequence::NativeText); }

}  // namespace

// An undone or redone line changes BasePicture within its box only, and
// the screen follows as after the release that committed it.
void TForm1::ShowLineHistoryStep(const std::optional<TRect>& changed) {
    if (changed) ShowBaseChange(*changed);
}

// BasePicture changed within a box: the screen shows the change, the
// markers are drawn again when they are shown, and the lens, or the mark of
// the vertex under the pointer, is drawn again where the box wiped it.
void TForm1::ShowBaseChange(const TRect& changed) {
    PictureSet& pictures = scene_->Pictures;
    AddRestoreRect(pictures, changed);
    RestoreScreen(pictures);
    FlushScreen(pictures);
    if (scene_->CrossingsShown) DrawCrossingMarkers(*scene_);
    if (lens_.MagnifierOn) {
        RedrawLens(*scene_, lens_);
    } else if (line_.HoverVertex != 0 &&
               !Intersection(changed, VertexBox(scene_->Model, line_.HoverVertex)).IsEmpty()) {
        HighlightVertex(*scene_, line_.HoverVertex);
    }
}

// A press-and-hold on the edge count or a drag on the drawing area holds
// the mouse; a key that redrew the figure then would pull the pictures from
// under the tool, so the commands wait until the mouse is let go.
bool TForm1::MouseHeld() const {
    return pointer_.Dragging || stepper_->Mode() != StepMode::Idle;
}

void TForm1::ConnectKeys() {
    // Any key but those of typing n ends the typing first.
    const auto addKey = [this](const QKeySequence& keys, std::function<void()> command,
                               bool autoRepeat = false, bool typesN = false) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(autoRepeat);
        connect(shortcut, &QShortcut::activated, this, [this, command, typesN] {
            Guarded([&] {
                if (!typesN) typed_->Cancel();
                command();
            });
        });
    };
    const auto addWaitingKey = [&](const QKeySequence& keys, std::function<void()> command,
                                   bool autoRepeat = false, bool typesN = false) {
        addKey(keys, [this, command] {
            if (!MouseHeld()) command();
        }, autoRepeat, typesN);
    };
    const auto addCommand = [&](QAbstractButton* control, const QKeySequence& keys,
                                const QString& what) {
        addWaitingKey(keys, [control] { control->click(); });
        control->setToolTip(what + " (" + KeyName(keys) + ")");
    };
    addCommand(BitBtn1, QKeySequence::Save, tr("Save the picture to a BMP, PNG or SVG file"));
    addCommand(BitBtn2, QKeySequence::Copy, tr("Copy the picture to the clipboard"));
    const QKeySequence copyAsShown(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    addWaitingKey(copyAsShown, [this] { CopyAsShown(); });
    BitBtn2->setToolTip(BitBtn2->toolTip() + "; " +
                        tr("%1 copies it as shown, with crossing markers and statistics").arg(KeyName(copyAsShown)));
    addCommand(BitBtn3, QKeySequence::Refresh, tr("Draw the figure afresh, without your lines"));
    addCommand(BitBtn4, QKeySequence(Qt::CTRL | Qt::Key_T), tr("Show the statistics of the crossings"));
    addCommand(CheckBox1, QKeySequence(Qt::CTRL | Qt::Key_I), tr("Mark the crossing points"));
    addCommand(CheckBox3, QKeySequence(Qt::Key_R), tr("Fill the regions in the colour of their number of sides"));
    // Platforms without a key of their own for quitting get the usual one.
    const QKeySequence quit(QKeySequence::Quit);
    addKey(quit.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quit, [this] { close(); });

    // One step is a short press on the edge count: the step at the press,
    // the crossings at the release.
    const auto step = [this](TMouseButton button) {
        stepper_->Label1MouseDown(button);
        stepper_->Label1MouseUp();
    };
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)})
        addWaitingKey(keys, [step] { step(TMouseButton::mbLeft); }, true);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)})
        addWaitingKey(keys, [step] { step(TMouseButton::mbRight); }, true);
    Label1->setToolTip(tr("Edges: the left button or %1 adds one, the right button or %2 takes one away; "
                          "hold the button to keep counting")
                           .arg(KeyName(QKeySequence(Qt::Key_Plus)), KeyName(QKeySequence(Qt::Key_Minus))) +
                       "; " + tr("or type a number from 3 to 60 and press Enter"));

    // n typed in, from either keyboard's digits.
    for (int digit = 0; digit <= 9; ++digit) {
        const auto key = static_cast<Qt::Key>(Qt::Key_0 + digit);
        for (const QKeySequence& keys : {QKeySequence(key), QKeySequence(Qt::KeypadModifier | key)}) {
            addWaitingKey(keys, [this, digit] { typed_->Digit(digit); }, true, true);
        }
    }
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)}) {
        addWaitingKey(keys, [this] { typed_->Enter(); }, false, true);
    }
    addWaitingKey(QKeySequence(Qt::Key_Backspace), [this] { typed_->Backspace(); }, true, true);

    // The magnifier and the pen pickers, each as a click on its control.
    const QKeySequence magnifierKey(Qt::Key_M);
    addWaitingKey(magnifierKey, [this] { magnBoxMouseDown(); });
    magnBox->setToolTip(tr("Magnifier on or off (%1)").arg(KeyName(magnifierKey)));
    const QKeySequence zoomKey(Qt::Key_Z);
    addWaitingKey(zoomKey, [this] {
        const int cellWidth = EnlBox->Surface().Width() / 3;
        EnlBoxMouseDown((lens_.ZoomChoice + 1) % 3 * cellWidth);
    });
    EnlBox->setToolTip(tr("Magnifier zoom x2, x5 or x10 (%1 for the next)").arg(KeyName(zoomKey)));
    const QKeySequence nextColor(Qt::Key_C);
    const QKeySequence previousColor(Qt::SHIFT | Qt::Key_C);
    const auto stepColor = [this](int by) {
        const int count = int(Palette.size());
        scene_->Pen.PenColorIndex = std::uint8_t((scene_->Pen.PenColorIndex + by + count) % count);
        PaintBox2Paint();
    };
    addWaitingKey(nextColor, [stepColor] { stepColor(1); });
    addWaitingKey(previousColor, [stepColor] { stepColor(-1); });
    PaintBox2->setToolTip(tr("Pen color (%1 for the next, %2 for the one before)")
                              .arg(KeyName(nextColor), KeyName(previousColor)));
    const QKeySequence widthKey(Qt::Key_W);
    addWaitingKey(widthKey, [this] {
        scene_->Pen.PenWidthChoice = std::uint8_t(scene_->Pen.PenWidthChoice % 3 + 1);
        PaintBox3->Invalidate();
    });
    PaintBox3->setToolTip(tr("Pen width (%1 for the next)").arg(KeyName(widthKey)));

    // Undo and redo of the committed lines wait like the commands.
    const auto addLineHistory = [&](const QKeySequence& keys, std::optional<TRect> (*step)(Scene&)) {
        addWaitingKey(keys, [this, step] { ShowLineHistoryStep(step(*scene_)); }, true);
    };
    const QKeySequence undoKey(Qt::CTRL | Qt::Key_Z);
    const QKeySequence redoKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    const QKeySequence otherRedoKey(Qt::CTRL | Qt::Key_Y);
    addLineHistory(undoKey, UndoLine);
    addLineHistory(redoKey, RedoLine);
    addLineHistory(otherRedoKey, RedoLine);
    BitBtn3->setToolTip(BitBtn3->toolTip() + "; " +
                        tr("%1 takes back only the last line, %2 or %3 draws it again")
                            .arg(KeyName(undoKey), KeyName(redoKey), KeyName(otherRedoKey)));

    addKey(QKeySequence(Qt::Key_Escape), [this] {
        if (typed_->Active()) {
            typed_->Cancel();
        } else if (!lens_.MagnifierOn) {
            CancelLine(*scene_, pointer_, line_, CheckBox1->isChecked());
        }
    }, false, true);
}

}  // namespace orvandel
