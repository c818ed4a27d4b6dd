// The window's making: its controls in their design places, their handlers,
// and the commands behind the buttons.
#include "ui/main_window.h"

#include <algorithm>
#include <exception>

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>

#include "platform/canvas/font.h"
#include "platform/files/native_path.h"
#include "render/base_picture_file.h"
#include "render/crossing_markers.h"
#include "render/figure.h"
#include "render/pictures.h"
#include "render/region_fill.h"
#include "render/region_legend.h"
#include "render/shown_picture.h"
#include "render/statistics_panel.h"
#include "ui/edge_count.h"
#include "ui/magnifier_controls.h"
#include "ui/magnifier_tool.h"
#include "ui/pen_pickers.h"
#include "ui/picture_as_shown.h"

namespace orvandel {
namespace {

// The right-hand column sets the width: it starts at 1024, and its widest control, CheckBox2, is
// 129 wide, so it ends at 1153.
constexpr int kClientWidth = 1154;
constexpr int kClientHeight = 1019;

// Heights are in TFont's terms, negative at the calls below, and ToQFont does the conversion; they
// are not Qt pixel or point sizes.
QFont ArialFont(int height, bool bold = false) {
    TFont font;
    font.Name = "Arial";
    font.Height = height;
    font.Bold = bold;
    return ToQFont(font);
}

// Sets both roles because buttons draw their text with ButtonText and labels with WindowText.
// Starting from the widget's own palette keeps its other colours.
void SetTextColor(QWidget& widget, TColor colour) {
    QPalette colours = widget.palette();
    colours.setColor(QPalette::ButtonText, QColor::fromRgb(ToQRgb(colour)));
    colours.setColor(QPalette::WindowText, QColor::fromRgb(ToQRgb(colour)));
    widget.setPalette(colours);
}

QPushButton* MakeButton(QWidget* parent, int left, int top, int width, int height,
                        const QString& caption, TColor colour) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(left, top, width, height);
    button->setFont(ArialFont(-16, true));
    SetTextColor(*button, colour);
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, int left, int top, int width, int height,
                        const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setGeometry(left, top, width, height);
    box->setFont(ArialFont(-15, true));
    return box;
}

TLabel* MakeCaption(QWidget* parent, int left, int top, int width, int height,
                    const QString& caption) {
    auto* label = new TLabel(parent, left, top, width, height, caption);
    label->setFont(ArialFont(-13));
    label->SetAutoSize(true);
    return label;
}

TPaintBox* MakePicker(QWidget* parent, int left, int top, int width, int height) {
    auto* box = new TPaintBox(parent, left, top, width, height);
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), scene_(std::make_unique<Scene>()), formSurface_(kClientWidth, kClientHeight) {
    ReportError = [this](const QString& message) {
        QMessageBox::critical(this, windowTitle(), message);
    };
    setWindowTitle("Orvandel");
    setFixedSize(kClientWidth, kClientHeight);
    QFont windowFont("Sans Serif");
    windowFont.setPixelSize(11);
    setFont(windowFont);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(ToQRgb(clBtnFace)));
    setPalette(colours);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);

    CreateControls();
    presentation_ = std::make_unique<WindowPresentation>(*this);
    fit_ = std::make_unique<WindowFit>(*this, *presentation_, [this](double scale) { SetPresentationScale(scale); });
    stepper_ = std::make_unique<EdgeCountStepper>(*scene_, *Timer1, *Label1, *Label3, *CheckBox1,
                                                  *CheckBox2);
    typed_ = std::make_unique<TypedEdgeCount>(*Label1, *stepper_, *scene_);
    qApp->installEventFilter(this);
    ConnectHandlers();
    ConnectKeys();
    FormCreate();
    DescribeControls();
}

// Destroying the window hides its controls, which ends a press still held
// on one of them; the handlers must not run on a window half destroyed.
TForm1::~TForm1() {
    // The QWidget base deletes the child controls after this class's members are destroyed, so a
    // late call would reach a stepper_ or scene_ that no longer exists.
    Label1->OnPressLost = nullptr;
    PaintBox1->OnPressLost = nullptr;
}

void TForm1::CreateControls() {
    PaintBox1 = new TPaintBox(this, 8, 8, kAreaSize, kAreaSize);
    //: Above the two buttons "file" and "clipboard".
    Label5 = MakeCaption(this, 1024, 8, 80, 16, tr("save image to"));
    //: Button: saves the picture to a file the user names.
    BitBtn1 = MakeButton(this, 1024, 32, 113, 25, tr("file"), clBlue);
    BitBtn2 = MakeButton(this, 1024, 64, 113, 25, tr("clipboard"), clFuchsia);
    //: Button: draws the figure afresh.
    BitBtn3 = MakeButton(this, 1024, 120, 113, 25, tr("repaint"), clNavy);
    BitBtn4 = MakeButton(this, 1024, 160, 113, 25, tr("statistics"), clGreen);
    //: Check box: marks the points where diagonals cross.
    CheckBox1 = MakeCheckBox(this, 1024, 208, 121, 17, tr("intersections"));
    //: Above the number of the polygon's edges (and so of its vertices).
    Label2 = MakeCaption(this, 1024, 240, 35, 16, tr("edges"));

    Label1 = new TLabel(this, 1024, 264, 113, 25, "3");
    Label1->setFont(ArialFont(-21, true));
    Label1->SetColor(clYellow);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setCursor(Qt::PointingHandCursor);

    //: Above the central angle 360/n in degrees.
    Label4 = MakeCaption(this, 1024, 296, 31, 16, tr("angle"));

    Label3 = new TLabel(this, 1024, 320, 113, 25, "120");
    Label3->setFont(ArialFont(-19));
    SetTextColor(*Label3, clBlack);
    Label3->SetColor(clMoneyGreen);
    Label3->setAlignment(Qt::AlignCenter);

    //: Check box: the edge count visits only the n whose angle 360/n is a whole number.
    CheckBox2 = MakeCheckBox(this, 1024, 352, 129, 17, tr("integer angles"));
    //: Check box: the figure's regions filled in the colour of their number of sides.
    CheckBox3 = MakeCheckBox(this, 1024, 384, 121, 17, tr("regions"));
    Label8 = MakeCaption(this, 1024, 448, 52, 16, tr("magnifier"));
    EnlBox = MakePicker(this, 1024, 472, 105, 25);
    magnBox = MakePicker(this, 1024, 512, 105, 105);
    Label6 = MakeCaption(this, 1024, 632, 53, 16, tr("pen color"));
    PaintBox2 = MakePicker(this, 1024, 656, 91, 121);
    Label7 = MakeCaption(this, 1024, 784, 55, 16, tr("pen width"));
    PaintBox3 = MakePicker(this, 1024, 808, 91, 48);
    //: Button: back to the triangle, crossings off.
    SpeedButton1 = MakeButton(this, 1024, 880, 97, 33, tr("reset"), clRed);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);

    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(400);

    SaveDialog1 = std::make_unique<TSaveDialog>();

    setTabOrder(CheckBox1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    setTabOrder(BitBtn3, CheckBox2);
    setTabOrder(CheckBox2, CheckBox3);
    setTabOrder(CheckBox3, BitBtn4);
}

void TForm1::ConnectHandlers() {
    auto guard = [this](void (TForm1::*handler)()) {
        return [this, handler] { Guarded([this, handler] { (this->*handler)(); }); };
    };
    connect(SpeedButton1, &QPushButton::clicked, this, guard(&TForm1::SpeedButton1Click));
    connect(BitBtn1, &QPushButton::clicked, this, guard(&TForm1::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, guard(&TForm1::BitBtn2Click));
    connect(BitBtn3, &QPushButton::clicked, this, guard(&TForm1::BitBtn3Click));
    connect(BitBtn4, &QPushButton::clicked, this, guard(&TForm1::BitBtn4Click));
    connect(CheckBox1, &QCheckBox::toggled, this, guard(&TForm1::CheckBox1Click));
    connect(CheckBox3, &QCheckBox::toggled, this, guard(&TForm1::CheckBox3Click));

    EdgeCountStepper& stepper = *stepper_;
    // A tick steps only while a press holds the edge count, which took the
    // point hover away; the tick that stops the timer after the release
    // leaves it be.
    connect(Timer1, &QTimer::timeout, this, [this, &stepper] { Guarded([&] { stepper.Timer1Timer(); }, true); });
    Label1->OnMouseDown = [this, &stepper](TMouseButton button) {
        Guarded([&] { stepper.Label1MouseDown(button); });
    };
    Label1->OnMouseUp = [this, &stepper](TMouseButton) { Guarded([&] { stepper.Label1MouseUp(); }); };
    Label1->OnMouseEnter = [this, &stepper] {
        Guarded([&] {
            stepper.Label1MouseEnter();
            typed_->KeepLook();
        });
    };
    Label1->OnMouseLeave = [this, &stepper] {
        Guarded([&] {
            stepper.Label1MouseLeave();
            typed_->KeepLook();
        });
    };
    Label1->OnPressLost = [this, &stepper] { Guarded([&] { stepper.Label1PressLost(); }); };

    PaintBox1->OnPaint = [this] { Guarded([this] { PaintBox1Paint(scene_->Pictures); }, true); };
    PaintBox1->OnMouseDown = [this](TMouseButton, int, int) { Guarded([this] { PaintBox1MouseDown(); }); };
    PaintBox1->OnMouseMove = [this](int x, int y) { Guarded([&] { PaintBox1MouseMove(x, y); }, true); };
    PaintBox1->OnMouseLeave = [this] { Guarded([this] { PaintBox1MouseLeave(); }, true); };
    PaintBox1->OnMouseUp = [this](TMouseButton, int, int) { Guarded([this] { PaintBox1MouseUp(); }); };
    PaintBox1->OnPressLost = [this] { Guarded([this] { PaintBox1PressLost(); }); };

    const auto paint = [this](void (TForm1::*handler)()) {
        return [this, handler] { Guarded([this, handler] { (this->*handler)(); }, true); };
    };
    PaintBox2->OnPaint = paint(&TForm1::PaintBox2Paint);
    PaintBox2->OnMouseDown = [this](TMouseButton, int x, int y) { Guarded([&] { PaintBox2MouseDown(x, y); }); };
    PaintBox3->OnPaint = paint(&TForm1::PaintBox3Paint);
    PaintBox3->OnMouseDown = [this](TMouseButton, int, int y) { Guarded([&] { PaintBox3MouseDown(y); }); };
    EnlBox->OnPaint = paint(&TForm1::EnlBoxPaint);
    EnlBox->OnMouseDown = [this](TMouseButton, int x, int) { Guarded([&] { EnlBoxMouseDown(x); }); };
    magnBox->OnPaint = paint(&TForm1::magnBoxPaint);
    magnBox->OnMouseDown = [this](TMouseButton, int, int) { Guarded([this] { magnBoxMouseDown(); }); };
}

void TForm1::Guarded(const std::function<void()>& handler, bool keepsPointHover) {
    try {
        if (!keepsPointHover) LeavePoint();
        handler();
    } catch (const std::exception& error) {
        ReportError(QString::fromStdString(error.what()));
    }
    DescribeControls();
}

void TForm1::FormCreate() { CreateScene(*scene_, PaintBox1->Canvas()); }

// Unchecking "intersections" redraws the figure a second time.
void TForm1::SpeedButton1Click() {
    SetEdgeCount(*scene_, *Label1, *Label3, kMinEdgeCount);
    // Needed although unchecking redraws too: if the box is already unchecked, setChecked emits no
    // toggled and this is the sole redraw.
    RedrawFigure(*scene_);
    CheckBox1->setChecked(false);
}

void TForm1::CheckBox1Click() {
    if (CheckBox1->isChecked()) {
        ShowCrossings(*scene_);
    } else {
        RedrawFigure(*scene_);
    }
}

// The fill lies under everything else, so the markers, the lens, the
// user's lines and the panel stay as they were.
void TForm1::CheckBox3Click() {
    const AreaOverlays shown = scene_->Pictures.OnArea;
    RefillRegions(*scene_, CheckBox3->isChecked());
    ShowBaseChange(kDiscBox);
    if (shown.Statistics) BitBtn4Click();
}

// The picture as shown is taken before the dialog opens: uncovering the
// drawing area repaints it from ScreenPicture, without the panel.
void TForm1::BitBtn1Click() {
    const ShownPicture shown = PictureAsShown(PaintBox1->Surface(), *scene_, lens_);
    if (!SaveDialog1->Execute(this)) return;
    if (SaveDialog1->AsShown) {
        SaveShownPicture(*scene_, shown, NativePathOf(SaveDialog1->FileName));
    } else {
        SaveBasePicture(*scene_, NativePathOf(SaveDialog1->FileName));
    }
    SaveDialog1->InitialDir = QFileInfo(SaveDialog1->FileName).absolutePath();
}

void TForm1::BitBtn2Click() {
    // DrawLens paints on ScreenPicture, so a lens on show is not part of the copied image.
    QGuiApplication::clipboard()->setImage(scene_->Pictures.BasePicture.Image());
}

void TForm1::CopyAsShown() {
    QGuiApplication::clipboard()->setImage(PictureAsShown(PaintBox1->Surface(), *scene_, lens_).Pixels);
}

void TForm1::BitBtn3Click() {
    // The figure must come first, because redrawing it is also how CheckBox1Click removes the
    // crossings.
    RedrawFigure(*scene_);
    if (CheckBox1->isChecked()) ShowCrossings(*scene_);
}

void TForm1::BitBtn4Click() {
    if (DrawStatisticsPanel(*scene_)) DrawRegionLegend(*scene_);
}

// The mode is read anew for each event, and both tools work on the same pointer_.
void TForm1::DrawingAreaTool(ToolAction action) {
    if (lens_.MagnifierOn) {
        LensTool(*scene_, pointer_, lens_, action);
    } else {
        LineTool(*scene_, pointer_, line_, action, CheckBox1->isChecked());
    }
}

// No position is passed on: the lens tool tests the press against the coordinates
// PaintBox1MouseMove last stored in pointer_.
void TForm1::PaintBox1MouseDown() { DrawingAreaTool(ToolAction::Press); }

// Positions beyond the 16-bit range (a pointer dragged across a very wide
// desktop) are held at its edge.
void TForm1::PaintBox1MouseMove(int x, int y) {
    pointer_.MouseX = static_cast<std::int16_t>(std::clamp(x, -32768, 32767));
    pointer_.MouseY = static_cast<std::int16_t>(std::clamp(y, -32768, 32767));
    DrawingAreaTool(ToolAction::Move);
    if (MouseHeld() || lens_.MagnifierOn) {
        LeavePoint();
    } else {
        HoverPoint(x, y);
    }
}

void TForm1::PaintBox1MouseUp() { DrawingAreaTool(ToolAction::Release); }

void TForm1::PaintBox1MouseLeave() { LeavePoint(); }

// A line is committed only by a release the user made: without one the drag
// is dropped, the screen shows what it showed before the press and, with
// "intersections" checked, the markers the band wiped come back. The lens
// has nothing to commit, so its drag ends where the lens stands.
void TForm1::PaintBox1PressLost() {
    if (lens_.MagnifierOn) {
        LensTool(*scene_, pointer_, lens_, ToolAction::Release);
        return;
    }
    CancelLine(*scene_, pointer_, line_, CheckBox1->isChecked());
}

void TForm1::PaintBox2Paint() { PaintColorPicker(PaintBox2->Canvas(), scene_->Pen); }

void TForm1::PaintBox2MouseDown(int x, int y) {
    PickColor(scene_->Pen, x, y);
    // Redrawn directly within the handler, while the width picker below asks for its repaint
    // through Invalidate.
    PaintBox2Paint();
}

void TForm1::PaintBox3Paint() { PaintWidthPicker(PaintBox3->Canvas(), scene_->Pen); }

void TForm1::PaintBox3MouseDown(int y) {
    PickWidth(scene_->Pen, y);
    PaintBox3->Invalidate();
}

void TForm1::EnlBoxPaint() { PaintZoomStrip(EnlBox->Canvas(), lens_); }

// Column 80 gives 80 / 35 = 2, the x10 cell. A lens already on screen keeps its old enlargement
// until DrawLens next runs.
void TForm1::EnlBoxMouseDown(int x) { PickZoom(EnlBox->Canvas(), lens_, x); }

void TForm1::magnBoxPaint() { PaintMagnifierSwitch(magnBox->Canvas(), lens_); }

// A press anywhere in the square box counts, including the corners outside the ring.
void TForm1::magnBoxMouseDown() { ToggleMagnifier(*scene_, lens_, magnBox->Canvas()); }

// A press anywhere in the window, or the window losing the keyboard, ends
// the typing of n without going there.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && typed_->Active()) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget != nullptr && widget->window() == this) typed_->Cancel();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) typed_->Cancel();
}

// The whole surface is redrawn each time, but only the exposed rectangles are copied, each to the
// same coordinates it has in the surface.
void TForm1::paintEvent(QPaintEvent* event) {
    FormPaint();
    QPainter painter(this);
    for (const QRect& rect : event->region()) {
        painter.drawImage(rect, formSurface_.Image(), rect);
    }
}

void TForm1::SetPresentationScale(double scale) {
    if (scale == presentation_->Scale()) return;
    presentation_->Apply(scale);
    const QSize shown = presentation_->ShownSize();
    formSurface_.SetSize(shown.width(), shown.height());
    update();
}

void TForm1::FormPaint() {
    TCanvas& canvas = formSurface_.Canvas();
    canvas.Brush.Color = clBtnFace;
    canvas.FillRect({0, 0, formSurface_.Width(), formSurface_.Height()});
    // The casts give the list a single element type, as labels and paint boxes are different
    // classes. The frames must follow the fill, which would erase them.
    for (const QWidget* control :
         {static_cast<QWidget*>(Label1), static_cast<QWidget*>(PaintBox1),
          static_cast<QWidget*>(Label3), static_cast<QWidget*>(PaintBox2),
          static_cast<QWidget*>(PaintBox3), static_cast<QWidget*>(magnBox),
          static_cast<QWidget*>(EnlBox)}) {
        FrameControl(*control);
    }
}

void TForm1::FrameControl(const QWidget& control) {
    TCanvas& canvas = formSurface_.Canvas();
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    const QRect g = control.geometry();
    // Two rings just outside the control, where the control itself cannot cover them. EnlBox at
    // 1024, 472 with size 105 x 25 gets the corners 1022, 470 and 1130, 498: its own last column
    // is 1128, so the right side takes 1129 and 1130.
    canvas.Frame(g.left() - 2, g.top() - 2, g.left() + g.width() + 1, g.top() + g.height() + 1, 2);
}

}  // namespace orvandel
