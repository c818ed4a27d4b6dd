#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "image_file_reader.h"
#include "render/figure.h"
#include "ui/edge_count.h"
#include "window_fixture.h"

namespace orvandel {
namespace {

constexpr TColor kRing = 0x000060;

void SetN(WindowFixture& f, int n) {
    SetEdgeCount(f.scene(), *f.form->Label1, *f.form->Label3, static_cast<std::uint8_t>(n));
    DrawFigure(f.scene());
    RefreshAll(f.pictures());
}

// A column inside zoom cell 0, 1 or 2.
void PickZoom(WindowFixture& f, int choice) { f.form->EnlBoxMouseDown(35 * choice + 10); }

void PressAt(WindowFixture& f, int x, int y) {
    f.form->PaintBox1MouseMove(x, y);
    f.form->PaintBox1MouseDown();
}

void Drag(WindowFixture& f, int fromX, int fromY, int toX, int toY) {
    PressAt(f, fromX, fromY);
    f.form->PaintBox1MouseMove(toX, toY);
    f.form->PaintBox1MouseUp();
}

struct Stroke {
    TPoint from, to;
};

// What the drawing area shows with the lens at (x, y) over the base picture:
// the ring with its white disc, then the strokes, drawn without the lens's
// own arithmetic.
QImage PictureWithLens(const TBitmap& base, int x, int y, const std::vector<Stroke>& strokes) {
    TBitmap expected(base.Width(), base.Height());
    TCanvas& canvas = expected.Canvas();
    canvas.Draw(0, 0, base);
    canvas.Brush.Color = clWhite;
    canvas.Pen.Color = kRing;
    canvas.Pen.Width = 5;
    canvas.Ellipse(x - 58, y - 58, x + 59, y + 59);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    for (const Stroke& s : strokes) {
        canvas.MoveTo(s.from.X, s.from.Y);
        canvas.LineTo(s.to.X, s.to.Y);
    }
    return Snapshot(expected);
}

struct LensCase {
    const char* name;
    int n;
    int zoomChoice;
    TPoint centre;
    std::vector<Stroke> strokes;
};

const LensCase kLensCases[] = {
    {"square x2 at the centre: both diagonals, the edges miss", 4, 0, {500, 500},
     {{{500, 445}, {500, 555}}, {{555, 500}, {445, 500}}}},
    {"triangle at the centre: an empty disc", 3, 0, {500, 500}, {}},
    {"square x5 on vertex 1: the three chords leaving it", 4, 1, {500, 20},
     {{{500, 20}, {539, 59}}, {{500, 20}, {500, 75}}, {{500, 20}, {461, 59}}}},
};

TEST(Lens, ShowsTheChordsCutToItsCircle) {
    for (const LensCase& c : kLensCases) {
        SCOPED_TRACE(c.name);
        WindowFixture f;
        SetN(f, c.n);
        f.form->magnBoxMouseDown();
        PickZoom(f, c.zoomChoice);
        Drag(f, 500, 500, c.centre.X, c.centre.Y);
        const QImage expected =
            PictureWithLens(f.pictures().BasePicture, c.centre.X, c.centre.Y, c.strokes);
        EXPECT_EQ(f.pictures().ScreenPicture.Image(), expected);
        EXPECT_EQ(f.area().Image(), expected);
        EXPECT_TRUE(f.errors.isEmpty());
    }
}

TEST(LensTool, PressGrabsOnlyStrictlyInsideTheLensBox) {
    struct Press {
        int dx, dy;
        bool grabs;
    };
    const Press presses[] = {
        {-59, 0, true},  {-60, 0, false}, {61, 0, false},  {60, 0, true},  {0, -59, true},
        {0, -60, false}, {0, 61, false},  {60, 60, true}, {60, 61, false}, {-60, -60, false},
    };
    WindowFixture f;
    f.form->magnBoxMouseDown();
    for (const Press& p : presses) {
        SCOPED_TRACE(testing::Message() << "offset " << p.dx << ", " << p.dy);
        PressAt(f, 500 + p.dx, 500 + p.dy);
        EXPECT_EQ(f.form->Pointer.Dragging, p.grabs);
        f.form->PaintBox1MouseUp();
        EXPECT_FALSE(f.form->Pointer.Dragging);
    }
    EXPECT_EQ(f.form->Lens.LensX, 500);
    EXPECT_EQ(f.form->Lens.LensY, 500);
}

TEST(LensTool, DragKeepsTheGrabOffsetAndClearsTheOldBox) {
    WindowFixture f;
    SetN(f, 5);
    f.form->magnBoxMouseDown();
    PressAt(f, 510, 495);
    f.form->PaintBox1MouseMove(700, 300);
    EXPECT_EQ(f.form->Lens.LensX, 690);
    EXPECT_EQ(f.form->Lens.LensY, 305);
    f.form->PaintBox1MouseMove(300, 700);
    EXPECT_EQ(f.form->Lens.LensX, 290);
    EXPECT_EQ(f.form->Lens.LensY, 705);
    f.form->PaintBox1MouseUp();

    EXPECT_EQ(f.area().Pixel(290, 705 - 58), kRing);
    for (const TPoint p : {TPoint{690, 305 - 58}, TPoint{500, 442}}) {
        EXPECT_EQ(f.area().Pixel(p.X, p.Y), f.pictures().BasePicture.Pixel(p.X, p.Y));
    }

    // Without a press a move leaves the lens alone.
    const QImage before = Snapshot(f.area());
    f.form->PaintBox1MouseMove(600, 600);
    EXPECT_EQ(f.form->Lens.LensX, 290);
    EXPECT_EQ(f.area().Image(), before);
    EXPECT_TRUE(f.errors.isEmpty());
}

TEST(LensTool, NewZoomShowsAtTheNextMove) {
    WindowFixture f;
    SetN(f, 4);
    f.form->magnBoxMouseDown();
    Drag(f, 500, 500, 520, 500);
    // At x2 the vertical diagonal runs 40 px left of the centre, at x10 beyond the lens.
    ASSERT_EQ(f.area().Pixel(480, 480), clBlack);
    const QImage screen = Snapshot(f.pictures().ScreenPicture);
    const QImage area = Snapshot(f.area());
    PickZoom(f, 2);
    EXPECT_EQ(f.form->Lens.ZoomChoice, 2);
    EXPECT_EQ(f.pictures().ScreenPicture.Image(), screen);
    EXPECT_EQ(f.area().Image(), area);

    Drag(f, 520, 500, 520, 500);
    EXPECT_EQ(f.area().Pixel(480, 480), clWhite);
    EXPECT_EQ(f.area().Pixel(480, 500), clBlack);
}

struct Limits {
    int zoomChoice;
    int low, high;
};

TEST(LensTool, FarDragHoldsTheCentreWhereItsArithmeticFits) {
    const Limits limits[] = {{0, -15884, 16883}, {1, -6053, 7053}, {2, -2776, 3776}};
    for (const Limits& l : limits) {
        SCOPED_TRACE(testing::Message() << "zoom choice " << l.zoomChoice);
        WindowFixture f;
        SetN(f, 60);
        f.form->magnBoxMouseDown();
        PickZoom(f, l.zoomChoice);
        PressAt(f, 500, 500);
        f.form->PaintBox1MouseMove(-32768, 32767);
        EXPECT_EQ(f.form->Lens.LensX, l.low);
        EXPECT_EQ(f.form->Lens.LensY, l.high);
        f.form->PaintBox1MouseMove(40000, -40000);
        EXPECT_EQ(f.form->Lens.LensX, l.high);
        EXPECT_EQ(f.form->Lens.LensY, l.low);
        f.form->PaintBox1MouseMove(400, 600);
        EXPECT_EQ(f.form->Lens.LensX, 400);
        EXPECT_EQ(f.form->Lens.LensY, 600);
        EXPECT_EQ(f.area().Pixel(400, 600 - 58), kRing);
        EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
    }
}

// The whole border of the reachable range at x10, where the enlarged
// coordinates are largest, draws without a range error.
TEST(LensTool, BorderOfTheRangeAtTimesTenRaisesNothing) {
    WindowFixture f;
    SetN(f, 60);
    f.form->magnBoxMouseDown();
    PickZoom(f, 2);
    PressAt(f, 500, 500);
    for (int along = -2776; along <= 3776; along += 23) {
        for (const int edge : {-2776, 3776}) {
            f.form->PaintBox1MouseMove(along, edge);
            f.form->PaintBox1MouseMove(edge, along);
        }
    }
    f.form->PaintBox1MouseUp();
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
}

TEST(LensTool, MarkersUnderTheLensPathAreErased) {
    WindowFixture f;
    SetN(f, 7);
    f.form->CheckBox1->setChecked(true);
    const QImage marked = Snapshot(f.area());
    f.form->magnBoxMouseDown();
    const std::vector<TPoint> path = {{560, 440}, {620, 380}, {900, 900}};
    PressAt(f, 500, 500);
    for (const TPoint p : path) f.form->PaintBox1MouseMove(p.X, p.Y);
    f.form->PaintBox1MouseUp();

    auto underThePath = [&](int x, int y) {
        for (const TPoint c : {TPoint{500, 500}, path[0], path[1]}) {
            if (std::abs(x - c.X) <= 60 && std::abs(y - c.Y) <= 60) return true;
        }
        return false;
    };
    int erased = 0;
    for (int y = 0; y < 1001; ++y) {
        for (int x = 0; x < 1001; ++x) {
            if (std::abs(x - 900) <= 60 && std::abs(y - 900) <= 60) continue;
            if (f.area().Pixel(x, y) == FromQRgb(marked.pixel(x, y))) continue;
            ASSERT_TRUE(underThePath(x, y)) << x << ", " << y;
            EXPECT_EQ(f.area().Pixel(x, y), f.pictures().BasePicture.Pixel(x, y));
            erased += 1;
        }
    }
    EXPECT_GT(erased, 0);
}

const std::pair<const char*, std::function<void(WindowFixture&)>> kRefreshes[] = {
    {"repaint", [](WindowFixture& f) { f.form->BitBtn3Click(); }},
    {"reset", [](WindowFixture& f) { f.form->SpeedButton1Click(); }},
    {"a step of n",
     [](WindowFixture& f) {
         f.form->Stepper().Label1MouseDown(TMouseButton::mbLeft);
         f.form->Stepper().Label1MouseUp();
     }},
};

TEST(LensTool, RefreshRemovesTheLensWhichComesBackAtTheNextDragMove) {
    for (const auto& [name, refresh] : kRefreshes) {
        SCOPED_TRACE(name);
        WindowFixture f;
        f.form->magnBoxMouseDown();
        Drag(f, 500, 500, 300, 300);
        refresh(f);
        EXPECT_EQ(f.area().Image(), f.pictures().BasePicture.Image());
        EXPECT_TRUE(f.form->Lens.MagnifierOn);
        EXPECT_EQ(f.form->Lens.LensX, 300);
        EXPECT_EQ(f.form->Lens.LensY, 300);

        PressAt(f, 330, 330);
        EXPECT_TRUE(f.form->Pointer.Dragging);
        EXPECT_EQ(f.area().Image(), f.pictures().BasePicture.Image());
        f.form->PaintBox1MouseMove(340, 330);
        EXPECT_EQ(f.area().Pixel(310, 300 - 58), kRing);
        EXPECT_EQ(f.area().Image(), f.pictures().ScreenPicture.Image());
    }
}

TEST(Magnifier, SwitchingOffShowsTheBasePictureAndOnBringsTheLensToTheCentre) {
    WindowFixture f;
    SetN(f, 5);
    f.form->CheckBox1->setChecked(true);
    f.form->magnBoxMouseDown();
    Drag(f, 500, 500, 700, 650);
    const QImage screen = Snapshot(f.pictures().ScreenPicture);

    f.form->magnBoxMouseDown();
    EXPECT_FALSE(f.form->Lens.MagnifierOn);
    EXPECT_EQ(f.area().Image(), f.pictures().BasePicture.Image());
    EXPECT_EQ(f.pictures().ScreenPicture.Image(), screen);
    EXPECT_TRUE(f.pictures().RestorePending);

    f.form->magnBoxMouseDown();
    EXPECT_TRUE(f.form->Lens.MagnifierOn);
    EXPECT_EQ(f.form->Lens.LensX, 500);
    EXPECT_EQ(f.form->Lens.LensY, 500);
    EXPECT_EQ(f.area().Pixel(500, 442), kRing);
    EXPECT_EQ(f.area().Pixel(500, 500), clWhite);
}

class AnsweringDialog : public TSaveDialog {
public:
    explicit AnsweringDialog(QString path) { FileName = std::move(path); }
    bool Execute(QWidget*) override { return true; }
};

TEST(Magnifier, SavedAndCopiedPicturesNeverShowTheLens) {
    WindowFixture f;
    f.form->magnBoxMouseDown();
    Drag(f, 500, 500, 450, 520);
    ASSERT_EQ(f.area().Pixel(450, 520 - 58), kRing);
    const QImage& base = f.pictures().BasePicture.Image();

    f.form->BitBtn2->click();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), base);

    QTemporaryDir folder;
    const QString path = folder.filePath("with-lens.bmp");
    f.form->SaveDialog1 = std::make_unique<AnsweringDialog>(path);
    f.form->BitBtn1->click();
    const auto saved = ReadImageFile(path.toStdString());
    ASSERT_TRUE(saved);
    int differing = 0;
    for (int y = 0; y < 1001; ++y) {
        for (int x = 0; x < 1001; ++x) differing += saved->Pixel(x, y) != FromQRgb(base.pixel(x, y));
    }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(f.errors.isEmpty());
}

// Left frame columns of the three cells, and the dividers between them.
constexpr int kCellLeft[] = {0, 36, 71};

void ExpectFramedCell(const TBitmap& strip, int chosen) {
    for (int cell = 0; cell < 3; ++cell) {
        const TColor frame = cell == chosen ? clRed : clWhite;
        for (int k = 0; k <= 2; ++k) {
            EXPECT_EQ(strip.Pixel(kCellLeft[cell] + k, 12), frame) << "cell " << cell << ", ring " << k;
        }
        EXPECT_EQ(strip.Pixel(kCellLeft[cell] + 3, 12), clWhite) << "cell " << cell;
    }
    EXPECT_EQ(strip.Pixel(35, 12), clBlack);
    EXPECT_EQ(strip.Pixel(70, 12), clBlack);
}

TEST(ZoomStrip, PaintsThreeCellsWithTheChosenOneFramed) {
    WindowFixture f;
    const TBitmap& strip = f.form->EnlBox->Surface();
    ExpectFramedCell(strip, 0);
    int ink = 0;
    for (int y = 3; y < 25; ++y) {
        for (int x = 8; x < 30; ++x) ink += strip.Pixel(x, y) != clWhite;
    }
    EXPECT_GT(ink, 20);  // the anti-aliased "x2"

    f.form->Lens.ZoomChoice = 2;
    f.form->EnlBoxPaint();
    ExpectFramedCell(strip, 2);
}

TEST(ZoomStrip, PickMovesTheFrameToTheCellUnderThePointer) {
    struct Pick {
        int x;
        int cell;
    };
    const Pick picks[] = {{40, 1}, {34, 0}, {35, 1}, {70, 2}, {104, 2}, {-20, 0}, {69, 1}, {500, 2}};
    WindowFixture f;
    for (const Pick& p : picks) {
        SCOPED_TRACE(testing::Message() << "column " << p.x);
        f.form->EnlBoxMouseDown(p.x);
        EXPECT_EQ(f.form->Lens.ZoomChoice, p.cell);
        ExpectFramedCell(f.form->EnlBox->Surface(), p.cell);
    }
}

TEST(MagnifierSwitch, ShowsWhetherTheMagnifierIsOn) {
    struct Look {
        bool on;
        TColor ground, ring;
    };
    WindowFixture f;
    const TBitmap& knob = f.form->magnBox->Surface();
    for (const Look& look : {Look{false, clSilver, clGray}, Look{true, clWhite, clBlack},
                             Look{false, clSilver, clGray}}) {
        SCOPED_TRACE(look.on ? "on" : "off");
        if (f.form->Lens.MagnifierOn != look.on) f.form->magnBoxMouseDown();
        for (const TPoint p : {TPoint{2, 2}, TPoint{52, 52}, TPoint{102, 102}}) {
            EXPECT_EQ(knob.Pixel(p.X, p.Y), look.ground);
        }
        for (const TPoint p : {TPoint{52, 10}, TPoint{10, 52}, TPoint{93, 52}, TPoint{52, 93}}) {
            EXPECT_EQ(knob.Pixel(p.X, p.Y), look.ring);
        }
    }
}

}  // namespace
}  // namespace orvandel
