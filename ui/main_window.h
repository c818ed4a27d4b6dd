// TForm1, the program's one window; its members are defined here and in the
// window_*.cpp and accessible_texts.cpp files beside it.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "platform/canvas/bitmap.h"
#include "platform/widgets/label.h"
#include "platform/widgets/paint_box.h"
#include "platform/widgets/presentation.h"
#include "platform/widgets/save_dialog.h"
#include "render/scene.h"
#include "ui/edge_count_stepper.h"
#include "ui/line_tool.h"
#include "ui/magnifier_tool.h"
#include "ui/point_hover.h"
#include "ui/pointer_state.h"
#include "ui/typed_edge_count.h"
#include "ui/window_fit.h"

namespace orvandel {

// The program's one window: the drawing area and, to its right, the
// commands, the edge-count stepper, the magnifier and the pen pickers.
// Controls keep the names the window's code has always given them; what
// each one is and does is said beside it. Every handler runs guarded: an
// exception that leaves it is reported through ReportError and the handler
// is abandoned.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    Scene& State() { return *scene_; }
    EdgeCountStepper& Stepper() { return *stepper_; }
    const TypedEdgeCount& TypedN() const { return *typed_; }

    // Shows an error to the user; a message box unless a test replaces it.
    std::function<void(const QString&)> ReportError;

    TPaintBox* PaintBox1;       // the drawing area: line tool, or lens in magnifier mode
    TLabel* Label5;             // caption "save image to"
    QPushButton* BitBtn1;       // "file": saves BasePicture, or the picture as shown, through SaveDialog1
    QPushButton* BitBtn2;       // "clipboard": copies BasePicture
    QPushButton* BitBtn3;       // "repaint": redraws the figure, then the crossings if checked
    QPushButton* BitBtn4;       // "statistics": draws the panel over the drawing area
    QCheckBox* CheckBox1;       // "intersections": shows the crossings; unchecked, redraws
    TLabel* Label2;             // caption "edges"
    TLabel* Label1;             // n, and the press-and-hold stepper that changes it
    TLabel* Label4;             // caption "angle"
    TLabel* Label3;             // the central angle 360/n
    QCheckBox* CheckBox2;       // "integer angles": the stepper visits only n dividing 360
    QCheckBox* CheckBox3;       // "regions": fills the figure's regions by their number of sides
    TLabel* Label8;             // caption "magnifier"
    TPaintBox* EnlBox;          // the magnifier's zoom strip, x2 x5 x10
    TPaintBox* magnBox;         // the magnifier's on/off switch
    TLabel* Label6;             // caption "pen color"
    TPaintBox* PaintBox2;       // the pen colour picker
    TLabel* Label7;             // caption "pen width"
    TPaintBox* PaintBox3;       // the pen width picker
    QPushButton* SpeedButton1;  // "reset": back to n = 3, "intersections" unchecked
    QTimer* Timer1;             // the stepper's auto-repeat
    std::unique_ptr<TSaveDialog> SaveDialog1;  // asks where "file" saves

    void SpeedButton1Click();
    void CheckBox1Click();
    void CheckBox3Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    // Ctrl+Shift+C: the picture as the drawing area shows it, markers and
    // panel included, to the clipboard.
    void CopyAsShown();

    void PaintBox1MouseDown();
    void PaintBox1MouseMove(int x, int y);
    void PaintBox1MouseUp();
    void PaintBox1PressLost();
    void PaintBox1MouseLeave();
    void PaintBox2Paint();
    void PaintBox2MouseDown(int x, int y);
    void PaintBox3Paint();
    void PaintBox3MouseDown(int y);
    void EnlBoxPaint();
    void EnlBoxMouseDown(int x);
    void magnBoxPaint();
    void magnBoxMouseDown();

    // The tools' state, written only by the drawing area's handlers through
    // the tools and by the magnifier's controls.
    const PointerState& Pointer() const { return pointer_; }
    const LineToolState& Line() const { return line_; }
    const LensState& Lens() const { return lens_; }
    const PointHover& Hover() const { return pointHover_; }

    // Whether the mouse holds a line drag, the lens or the edge count; the
    // keys but Escape and quitting wait until it is let go.
    bool MouseHeld() const;

    // The window's own surface, on which FormPaint frames the controls.
    const TBitmap& FormSurface() const { return formSurface_; }

    // The scale the window is shown at: 1 at its design size, less when it
    // has been reduced to fit its screen. Every picture keeps its design
    // size; only what the screen shows of it is reduced.
    double PresentationScale() const { return presentation_->Scale(); }
    void SetPresentationScale(double scale);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateControls();
    void ConnectHandlers();
    // The drawing area's mouse input goes to the lens in magnifier mode and
    // to the line tool otherwise.
    void DrawingAreaTool(ToolAction action);
    void FormCreate();
    void ConnectKeys();
    void DescribeControls();
    void ShowLineHistoryStep(const std::optional<TRect>& changed);
    void ShowBaseChange(const TRect& changed);
    // The point under the pointer: described, and highlighted or taken away,
    // with what its box wiped drawn again.
    void HoverPoint(int x, int y);
    void LeavePoint();
    void RedrawAfterHover(const AreaOverlays& shownBefore, const std::optional<TRect>& changed);
    void ShowPointText();
    void FormPaint();
    void FrameControl(const QWidget& control);
    // Runs a handler guarded. Unless it keeps the point hover (the drawing
    // area's own moves and the paint handlers), the highlight of the point
    // under the pointer goes first, so the handler finds the screen without it.
    void Guarded(const std::function<void()>& handler, bool keepsPointHover = false);

    std::unique_ptr<Scene> scene_;
    PointHover pointHover_{*scene_};
    PointerState pointer_;
    LineToolState line_;
    LensState lens_;
    std::unique_ptr<EdgeCountStepper> stepper_;
    std::unique_ptr<TypedEdgeCount> typed_;
    TBitmap formSurface_;
    std::unique_ptr<WindowPresentation> presentation_;
    std::unique_ptr<WindowFit> fit_;
};

}  // namespace orvandel
