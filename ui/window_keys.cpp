#include <QKeySequence>
#include <QShortcut>

#include "ui/main_window.h"

namespace orvandel {
namespace {

QString KeyName(const QKeySequence& keys) { return keys.toString(QKeySequence::NativeText); }

}  // namespace

// A press-and-hold on the edge count or a drag on the drawing area holds
// the mouse; a key that redrew the figure then would pull the pictures from
// under the tool, so the commands wait until the mouse is let go.
bool TForm1::MouseHeld() const {
    return pointer_.Dragging || stepper_->Mode() != StepMode::Idle;
}

void TForm1::ConnectKeys() {
    const auto addKey = [this](const QKeySequence& keys, std::function<void()> command,
                               bool autoRepeat = false) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(autoRepeat);
        connect(shortcut, &QShortcut::activated, this, [this, command] { Guarded(command); });
    };
    const auto addCommand = [&](QAbstractButton* control, const QKeySequence& keys,
                                const QString& what) {
        addKey(keys, [this, control] {
            if (!MouseHeld()) control->click();
        });
        control->setToolTip(what + " (" + KeyName(keys) + ")");
    };
    addCommand(BitBtn1, QKeySequence::Save, "Save the picture to a BMP, PNG or SVG file");
    addCommand(BitBtn2, QKeySequence::Copy, "Copy the picture to the clipboard");
    addCommand(BitBtn3, QKeySequence::Refresh, "Draw the figure afresh");
    addCommand(BitBtn4, QKeySequence(Qt::CTRL | Qt::Key_T), "Show the statistics of the crossings");
    addCommand(CheckBox1, QKeySequence(Qt::CTRL | Qt::Key_I), "Mark the crossing points");
    // Platforms without a key of their own for quitting get the usual one.
    const QKeySequence quit(QKeySequence::Quit);
    addKey(quit.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quit, [this] { close(); });

    // One step is a short press on the edge count: the step at the press,
    // the crossings at the release.
    const auto step = [this](TMouseButton button) {
        if (MouseHeld()) return;
        stepper_->Label1MouseDown(button);
        stepper_->Label1MouseUp();
    };
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)})
        addKey(keys, [step] { step(TMouseButton::mbLeft); }, true);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)})
        addKey(keys, [step] { step(TMouseButton::mbRight); }, true);
    Label1->setToolTip("Edges: the left button or " + KeyName(QKeySequence(Qt::Key_Plus)) +
                       " adds one, the right button or " + KeyName(QKeySequence(Qt::Key_Minus)) +
                       " takes one away; hold the button to keep counting");

    // The magnifier and the pen pickers, each as a click on its control.
    const auto addPick = [&](const QKeySequence& keys, std::function<void()> pick) {
        addKey(keys, [this, pick] {
            if (!MouseHeld()) pick();
        });
    };
    const QKeySequence magnifierKey(Qt::Key_M);
    addPick(magnifierKey, [this] { magnBoxMouseDown(); });
    magnBox->setToolTip("Magnifier on or off (" + KeyName(magnifierKey) + ")");
    const QKeySequence zoomKey(Qt::Key_Z);
    addPick(zoomKey, [this] {
        const int cellWidth = EnlBox->Surface().Width() / 3;
        EnlBoxMouseDown((lens_.ZoomChoice + 1) % 3 * cellWidth);
    });
    EnlBox->setToolTip("Magnifier zoom x2, x5 or x10 (" + KeyName(zoomKey) + " for the next)");
    const QKeySequence nextColor(Qt::Key_C);
    const QKeySequence previousColor(Qt::SHIFT | Qt::Key_C);
    const auto stepColor = [this](int by) {
        const int count = int(Palette.size());
        scene_->Pen.PenColorIndex = std::uint8_t((scene_->Pen.PenColorIndex + by + count) % count);
        PaintBox2Paint();
    };
    addPick(nextColor, [stepColor] { stepColor(1); });
    addPick(previousColor, [stepColor] { stepColor(-1); });
    PaintBox2->setToolTip("Pen color (" + KeyName(nextColor) + " for the next, " +
                          KeyName(previousColor) + " for the one before)");
    const QKeySequence widthKey(Qt::Key_W);
    addPick(widthKey, [this] {
        scene_->Pen.PenWidthChoice = std::uint8_t(scene_->Pen.PenWidthChoice % 3 + 1);
        PaintBox3->Invalidate();
    });
    PaintBox3->setToolTip("Pen width (" + KeyName(widthKey) + " for the next)");

    addKey(QKeySequence(Qt::Key_Escape), [this] {
        if (!lens_.MagnifierOn) CancelLine(*scene_, pointer_, line_, CheckBox1->isChecked());
    });
}

}  // namespace orvandel
