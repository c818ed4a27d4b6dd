#pragma once

#include <functional>
#include <memory>

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "platform/bitmap.h"
#include "platform/label.h"
#include "platform/paint_box.h"
#include "platform/presentation.h"
#include "platform/save_dialog.h"
#include "render/scene.h"
#include "ui/edge_count_stepper.h"
#include "ui/line_tool.h"
#include "ui/magnifier.h"
#include "ui/pointer_state.h"

namespace orvandel {

// The program's one window: the drawing area and, to its right, the
// commands, the edge-count stepper, the magnifier and the pen pickers.
// Every handler runs guarded: an exception that leaves it is reported
// through ReportError and the handler is abandoned.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    Scene& State() { return *scene_; }
    EdgeCountStepper& Stepper() { return *stepper_; }

    // Shows an error to the user; a message box unless a test replaces it.
    std::function<void(const QString&)> ReportError;

    TPaintBox* PaintBox1;
    TLabel* Label5;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QCheckBox* CheckBox1;
    TLabel* Label2;
    TLabel* Label1;
    TLabel* Label4;
    TLabel* Label3;
    QCheckBox* CheckBox2;
    TLabel* Label8;
    TPaintBox* EnlBox;
    TPaintBox* magnBox;
    TLabel* Label6;
    TPaintBox* PaintBox2;
    TLabel* Label7;
    TPaintBox* PaintBox3;
    QPushButton* SpeedButton1;
    QTimer* Timer1;
    std::unique_ptr<TSaveDialog> SaveDialog1;

    void SpeedButton1Click();
    void CheckBox1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

    void PaintBox1MouseDown();
    void PaintBox1MouseMove(int x, int y);
    void PaintBox1MouseUp();
    void PaintBox1PressLost();
    void PaintBox2Paint();
    void PaintBox2MouseDown(int x, int y);
    void PaintBox3Paint();
    void PaintBox3MouseDown(int y);
    void EnlBoxPaint();
    void EnlBoxMouseDown(int x);
    void magnBoxPaint();
    void magnBoxMouseDown();

    PointerState Pointer;
    LineToolState Line;
    LensState Lens;

    // The window's own surface, on which FormPaint frames the controls.
    const TBitmap& FormSurface() const { return formSurface_; }

    // The scale the window is shown at: 1 at its design size, less when it
    // has been reduced to fit its screen. Every picture keeps its design
    // size; only what the screen shows of it is reduced.
    double PresentationScale() const { return presentation_->Scale(); }
    void SetPresentationScale(double scale);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void CreateControls();
    void ConnectHandlers();
    void FormCreate();
    void FitToScreen();
    void ConnectKeys();
    void DescribeControls();
    bool MouseHeld() const;
    QMargins FrameMargins() const;
    void FormPaint();
    void FrameControl(const QWidget& control);
    void Guarded(const std::function<void()>& handler);

    std::unique_ptr<Scene> scene_;
    std::unique_ptr<EdgeCountStepper> stepper_;
    TBitmap formSurface_;
    std::unique_ptr<WindowPresentation> presentation_;
    bool centred_ = false;
    // The frame the window was last fitted with; a window manager may add
    // its frame only after the first show.
    QMargins fittedFrame_;
};

}  // namespace orvandel
