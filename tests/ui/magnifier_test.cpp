// Tests of the magnifier in the real window: the lens's pixels against a
// chord-by-chord reference, its drag, zoom and switch.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "answering_dialog.h"
#include "picture_differences.h"
#include "platform/canvas/qt_rect.h"
#include "render/figure.h"
#include "render/lens_chord_piece.h"
#include "render/magnifier_lens.h"
#include "render/pictures.h"
#include "simd_test_levels.h"
#include "window_fixture.h"

namespace orvandel {
namespace {

// The pen colour of the lens's outline. Tests find the lens by reading this colour 58 px above its
// centre, where the reference ellipse has its top.
constexpr TColor kRing = 0x000060;

// A column inside zoom cell 0, 1 or 2.
void PickZoom(WindowFixture& f, int choice) { f.form->EnlBoxMouseDown(35 * choice + 10); }

// The pointer goes through the drawing area's own handlers, which report an
// error instead of throwing it, as they do for Qt's mouse events.
void MoveTo(WindowFixture& f, int x, int y) { f.form->PaintBox1->OnMouseMove(x, y); }

// The move comes first because the form's own press handler is given no coordinates and relies on
// the last pointer position.
void PressAt(WindowFixture& f, int x, int y, TMouseButton button = TMouseButton::mbLeft) {
    MoveTo(f, x, y);
    f.form->PaintBox1->OnMouseDown(button, x, y);
}

// The position and button are arbitrary: the lens stays where the last move took it, and a drag
// begun with the right button ends here too.
void Release(WindowFixture& f) { f.form->PaintBox1->OnMouseUp(TMouseButton::mbLeft, 0, 0); }

// The lens keeps its offset to the pointer, so it travels by to minus from. Started at the lens
// centre it ends exactly at to; started outside the lens box it moves nothing.
void Drag(WindowFixture& f, int fromX, int fromY, int toX, int toY) {
    PressAt(f, fromX, fromY);
    MoveTo(f, toX, toY);
    Release(f);
}

// In picture pixels as PictureWithLens takes it, but relative to the lens centre inside a
// ReferencePiece.
struct Stroke {
    TPoint from, to;
};

// What the drawing area shows within region with the lens at (x, y) over
// the base picture: the ring with its white disc, then the strokes, drawn
// without the lens's own arithmetic.
QImage PictureWithLens(const TBitmap& base, int x, int y, const std::vector<Stroke>& strokes,
                       const TRect& region = {0, 0, 1001, 1001}) {
    TBitmap expected(static_cast<int>(region.Width()), static_cast<int>(region.Height()));
    TCanvas& canvas = expected.Canvas();
    canvas.CopyRect({0, 0, expected.Width(), expected.Height()}, base.Canvas(), region);
    // The bitmap starts at region's top left corner, so picture coordinates are shifted by it
    // before drawing.
    const int ox = region.Left;
    const int oy = region.Top;
    canvas.Brush.Color = clWhite;
    canvas.Pen.Color = kRing;
    canvas.Pen.Width = 5;
    // The right and bottom bounds are exclusive, so the ellipse spans x - 58 to x + 58 and is
    // centred on x. It is drawn before the strokes because its white fill would cover them.
    canvas.Ellipse(x - 58 - ox, y - 58 - oy, x + 59 - ox, y + 59 - oy);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    for (const Stroke& s : strokes) {
        canvas.MoveTo(s.from.X - ox, s.from.Y - oy);
        canvas.LineTo(s.to.X - ox, s.to.Y - oy);
    }
    return Snapshot(expected);
}

// The expected strokes are worked out by hand, in the order of the vertex pairs and running from
// the lower-numbered vertex to the higher.
struct LensCase {
    const char* name;
    int n;
    int zoomChoice;
    TPoint centre;
    std::vector<Stroke> strokes;
};

// The square's corners lie 480 px from the centre. At x2 its diagonals are cut at 55 px either
// side, while its edges lie 480 / 1.414 * 2, about 679 px, away. On vertex 1 the two edges leave
// at 45 degrees, so they end 55 / 1.414, rounded to 39, px across and down.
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
        f.StepTo(c.n);
        f.form->magnBoxMouseDown();
        PickZoom(f, c.zoomChoice);
        // Needed even for a lens that stays at the centre, as a new zoom shows at the next drag
        // move and not when it is picked.
        Drag(f, 500, 500, c.centre.X, c.centre.Y);
        const QImage expected =
            PictureWithLens(f.pictures().BasePicture, c.centre.X, c.centre.Y, c.strokes);
        EXPECT_EQ(f.pictures().ScreenPicture.Image(), expected);
        EXPECT_EQ(f.area().Image(), expected);
        EXPECT_TRUE(f.errors.isEmpty());
    }
}

// One chord worked through the quadratic on its own, as the lens is
// described, with the ends relative to the lens centre.
struct ReferencePiece {
    bool crosses = false;
    // Positions along the chord, 0 at its first end and 1 at its second, after clamping to the
    // chord itself.
    float t1 = 0;
    float t2 = 0;
    Stroke stroke;
};

// Solves |a + t * d|^2 = 55^2 for t, with 3025 as 55 squared. From (-110, 0) to (110, 0): a =
// 48400, b = -48400, c = 9075 and the root is 24200, so t1 = 0.25 and t2 = 0.75, which are the
// points at -55 and 55.
ReferencePiece ReferenceChord(float ax, float ay, float bx, float by) {
    using Wide = long double;
    auto clamped = [](float t) {
        if (t > 1) t = 1;
        // Written as a negation so that a NaN becomes 0 as well.
        if (!(t >= 0)) t = 0;
        return t;
    };
    // Each value is worked out in long double and rounded to float once. The results are compared
    // bit for bit, so moving or merging a cast can change them.
    const auto dx = static_cast<float>(Wide{bx} - ax);
    const auto dy = static_cast<float>(Wide{by} - ay);
    const auto a = static_cast<float>(Wide{dx} * dx + Wide{dy} * dy);
    const auto b = static_cast<float>(2 * (Wide{ax} * dx + Wide{ay} * dy));
    const auto c = static_cast<float>(Wide{ax} * ax + Wide{ay} * ay - 3025);
    const auto disc = static_cast<float>(Wide{b} * b - 4 * Wide{a} * c);
    // A chord that just touches the circle counts as a miss, and so does one of zero length: its
    // a, b and disc are 0, and leaving here avoids dividing by 2a.
    if (!(disc > 0)) return {};
    const auto r = static_cast<float>(std::sqrt(Wide{disc}));
    // If the line meets the circle only beyond the chord's ends, both values clamp to the same
    // end. From (100, 0) to (200, 0) both become 0, and the piece still reports a crossing but has
    // no length.
    const float t1 = clamped(static_cast<float>((-Wide{b} - r) / (2 * Wide{a})));
    const float t2 = clamped(static_cast<float>((-Wide{b} + r) / (2 * Wide{a})));
    auto end = [&](float t) {
        // llrint follows the current rounding mode, by default to nearest with halves going to the
        // even number, so 10.5 gives 10.
        return TPoint{static_cast<int>(std::llrint(Wide{ax} + Wide{t} * dx)),
                      static_cast<int>(std::llrint(Wide{ay} + Wide{t} * dy))};
    };
    return {true, t1, t2, {end(t1), end(t2)}};
}

// Every chord through the reference: what the drawing's shortcuts must not
// change a pixel of.
std::vector<Stroke> ReferenceStrokes(const PolygonModel& model, int s, int x, int y) {
    using Wide = long double;
    // The lens centre in the enlarged figure, measured from the figure's own centre at (500, 500).
    // At x2 a lens at x = 520 gives 40.
    const int ox = (x - 500) * s;
    const int oy = (y - 500) * s;
    std::vector<Stroke> strokes;
    for (int i = 1; i < model.EdgeCount; ++i) {
        for (int j = i + 1; j <= model.EdgeCount; ++j) {
            const Vertex& u = model.Vertices(i);
            const Vertex& v = model.Vertices(j);
            // Y is negated because the model counts upwards and pixel rows count downwards.
            const ReferencePiece piece = ReferenceChord(
                static_cast<float>(Wide(s) * u.X - ox), static_cast<float>(-(Wide(s) * u.Y) - oy),
                static_cast<float>(Wide(s) * v.X - ox), static_cast<float>(-(Wide(s) * v.Y) - oy));
            if (!piece.crosses) continue;
            // The piece is relative to the lens centre, so adding (x, y) brings it back to the
            // picture.
            strokes.push_back({{x + piece.stroke.from.X, y + piece.stroke.from.Y},
                               {x + piece.stroke.to.X, y + piece.stroke.to.Y}});
        }
    }
    return strokes;
}

void ExpectReferencePiece(LensPoint a, LensPoint b) {
    // Hexadecimal floats print exactly, so a failing chord can be copied into a test with the very
    // same values.
    SCOPED_TRACE(testing::Message() << std::hexfloat << a.X << ", " << a.Y << " -> " << b.X << ", " << b.Y);
    const ReferencePiece expected = ReferenceChord(a.X, a.Y, b.X, b.Y);
    const LensPiece piece = ChordPiece(a, b);
    ASSERT_EQ(piece.Crosses, expected.crosses);
    if (!expected.crosses) return;
    // Comparing bits catches a difference in the last place, which a float comparison with a
    // tolerance would let through.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(piece.T1), std::bit_cast<std::uint32_t>(expected.t1));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(piece.T2), std::bit_cast<std::uint32_t>(expected.t2));
    // A piece with no length has nothing to show, so its end points are left unchecked.
    if (expected.t1 == expected.t2) return;
    EXPECT_EQ((TPoint{static_cast<int>(piece.X1), static_cast<int>(piece.Y1)}), expected.stroke.from);
    EXPECT_EQ((TPoint{static_cast<int>(piece.X2), static_cast<int>(piece.Y2)}), expected.stroke.to);
}

// Chords whose arithmetic lands on or next to a rounding boundary: a squared
// length halfway between two floats (4097^2) with a tiny part only the
// 64-bit format keeps, an end on the circle, a stroke end at a half.
TEST(LensChord, ValuesAtRoundingBoundariesGiveTheReferenceFloats) {
    // In the first two, dx is 4097 and its square 16785409 is odd, while floats of that size are 2
    // apart, so the 2^-30 added by dy decides the rounding. The third starts on the circle, which
    // makes c exactly 0, the fourth starts at 10.5, and the last is a single point.
    const struct {
        LensPoint a, b;
    } cases[] = {
        {{-2000, 0}, {2097, 0x1p-15f}},
        {{-2000, 0.25f}, {2097, 0.25f + 0x1p-15f}},
        {{55, 0}, {-300, 7}},
        {{10.5f, 0}, {200, 0.25f}},
        {{0, 0}, {0, 0}},
    };
    for (const auto& c : cases) ExpectReferencePiece(c.a, c.b);
}

// Chords of every length and place, most of them through or near the
// circle, at the magnitudes a lens far out meets.
TEST(LensChord, ScatteredChordsGiveTheReferenceFloats) {
    // A fixed seed, so a failing chord turns up again on the next run.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-1, 1);
    // Drawn as a power of two, so lengths around 1 and around 65536 come up equally often.
    std::uniform_real_distribution<float> exponent(0, 16);
    for (int k = 0; k < 100000; ++k) {
        const float reach = std::exp2(exponent(random));
        const LensPoint through{70 * unit(random), 70 * unit(random)};
        const LensPoint along{unit(random), unit(random)};
        // The chord reaches back from the point by up to twice reach. A negative after ends it
        // short of the point, so some chords stop before the circle.
        const float before = reach * (unit(random) + 1);
        const float after = reach * unit(random);
        ExpectReferencePiece({through.X - before * along.X, through.Y - before * along.Y},
                             {through.X + after * along.X, through.Y + after * along.Y});
        // Stops at the first bad chord instead of reporting up to 100000 of them.
        if (HasFailure()) return;
    }
}

// The quick test of which chords can show in the lens keeps every chord
// whose line passes within 100 px of the lens centre, whatever the level,
// for chords of every length and direction at the magnitudes a lens far
// out meets: the strokes the lens draws lie within 56 px, and the margin
// is what makes skipping the rest safe.
TEST(LensChord, TheQuickTestKeepsEveryChordWithinAHundredPixels) {
    std::mt19937 random(17);
    std::uniform_real_distribution<float> unit(-1, 1);
    std::uniform_real_distribution<float> exponent(4, 14.5f);
    std::uniform_real_distribution<float> distance(0, 100);
    for (const SimdLevel level : test::SimdLevelsOfThisMachine()) {
        // Holds the level for one round of the loop. The generator carries on between rounds, so
        // the levels are tried with different chords.
        const test::ScopedSimdLevel scope(level);
        for (int k = 0; k < 2000; ++k) {
            const float angle = 3.14159f * unit(random);
            const LensPoint along{std::cos(angle), std::sin(angle)};
            const float d = distance(random);
            // At right angles to the chord's direction and d px from the lens centre, so the whole
            // line passes at distance d.
            const LensPoint foot{-along.Y * d, along.X * d};
            LensFigure figure;
            figure.Count = 2;
            const float before = std::exp2(exponent(random)) * (unit(random) + 1.5f);
            const float after = std::exp2(exponent(random)) * unit(random);
            figure.X = {foot.X - before * along.X, foot.X + after * along.X};
            figure.Y = {foot.Y - before * along.Y, foot.Y + after * along.Y};
            const double dx = double{figure.X[1]} - figure.X[0];
            const double dy = double{figure.Y[1]} - figure.Y[0];
            // Rounding the ends to float can tilt a line slightly, so its distance is measured
            // again in double from the stored ends. A chord that has slipped past 100 px is
            // skipped, as nothing is promised for it.
            if (std::fabs(double{figure.X[0]} * dy - double{figure.Y[0]} * dx) / std::hypot(dx, dy) > 100) continue;
            // Entry 0 belongs to the first vertex and bit 1 to its partner with index 1. Indices
            // start at 0 here, unlike in the model.
            ASSERT_EQ(ChordsNearLens(figure)[0], 0b10u)
                << SimdLevelName(level) << ": the chord from " << figure.X[0] << ", " << figure.Y[0] << " to "
                << figure.X[1] << ", " << figure.Y[1] << " passes " << d << " px from the centre";
        }
    }
}

TEST(Lens, MatchesTheChordByChordReferenceAcrossTheArea) {
    // At -40 and 1040 the centre is outside the picture, but the lens box reaches 60 px from it
    // and still shows a strip 20 px or so wide.
    const int places[] = {-40, 23, 260, 500, 506, 811, 1040};
    // An even n has chords through the middle of the figure, an odd n has none.
    for (const int n : {59, 60}) {
        WindowFixture f;
        f.StepTo(n);
        f.form->magnBoxMouseDown();
        std::size_t strokes = 0;
        for (int zoomChoice = 0; zoomChoice < 3; ++zoomChoice) {
            PickZoom(f, zoomChoice);
            for (const int x : places) {
                for (const int y : places) {
                    SCOPED_TRACE(testing::Message() << "n " << n << ", zoom choice " << zoomChoice
                                                    << ", lens at " << x << ", " << y);
                    // Starting at the lens's own centre makes it land exactly on (x, y), and the
                    // move also brings the newly picked zoom into the picture.
                    Drag(f, f.form->Lens().LensX, f.form->Lens().LensY, x, y);
                    const auto reference =
                        ReferenceStrokes(f.scene().Model, ZoomFactor(f.form->Lens()), x, y);
                    strokes += reference.size();
                    // Clipped to the picture, since a lens near the border sticks out of it.
                    // Comparing the box alone keeps the 147 lens places per figure affordable.
                    const TRect box = Intersection(LensRect(f.form->Lens()), {0, 0, 1001, 1001});
                    ASSERT_EQ(f.pictures().ScreenPicture.Image().copy(ToQRect(box)),
                              PictureWithLens(f.pictures().BasePicture, x, y, reference, box));
                }
            }
        }
        // Shows that the loops compared real chords and not just empty discs.
        EXPECT_GT(strokes, 1000u);
    }
}

TEST(LensTool, PressGrabsOnlyStrictlyInsideTheLensBox) {
    struct Press {
        int dx, dy;
        bool grabs;
    };
    // The box runs from 60 px before the centre to 61 px after it, and a press on either bound
    // misses, which leaves -59 to 60. It is a box and not the circle: (60, 60) is about 85 px away
    // and still grabs.
    const Press presses[] = {
        {-59, 0, true}, {-60, 0, false}, {60, 0, true},  {61, 0, false},
        {0, -59, true}, {0, -60, false}, {0, 60, true},  {0, 61, false},
        {60, 60, true}, {60, 61, false}, {-59, -59, true}, {-60, -60, false},
    };
    WindowFixture f;
    f.form->magnBoxMouseDown();
    for (const Press& p : presses) {
        SCOPED_TRACE(testing::Message() << "offset " << p.dx << ", " << p.dy);
        PressAt(f, 500 + p.dx, 500 + p.dy);
        EXPECT_EQ(f.form->Pointer().Dragging, p.grabs);
        Release(f);
        EXPECT_FALSE(f.form->Pointer().Dragging);
    }
    EXPECT_EQ(f.form->Lens().LensX, 500);
    EXPECT_EQ(f.form->Lens().LensY, 500);
}

TEST(LensTool, DragWithAnyButtonKeepsTheGrabOffsetAndClearsTheOldBox) {
    WindowFixture f;
    f.StepTo(5);
    f.form->magnBoxMouseDown();
    // Grabbed 10 px right of the centre and 5 px above it, so a pointer at (700, 300) puts the
    // lens at (690, 305).
    PressAt(f, 510, 495, TMouseButton::mbRight);
    MoveTo(f, 700, 300);
    EXPECT_EQ(f.form->Lens().LensX, 690);
    EXPECT_EQ(f.form->Lens().LensY, 305);
    MoveTo(f, 300, 700);
    EXPECT_EQ(f.form->Lens().LensX, 290);
    EXPECT_EQ(f.form->Lens().LensY, 705);
    Release(f);

    EXPECT_EQ(f.area().Pixel(290, 705 - 58), kRing);
    // The tops of the ring at the two earlier places, which must show BasePicture again.
    for (const TPoint p : {TPoint{690, 305 - 58}, TPoint{500, 442}}) {
        EXPECT_EQ(f.area().Pixel(p.X, p.Y), f.pictures().BasePicture.Pixel(p.X, p.Y));
    }

    // Without a press a move leaves the lens alone.
    const QImage before = Snapshot(f.area());
    MoveTo(f, 600, 600);
    EXPECT_EQ(f.form->Lens().LensX, 290);
    EXPECT_EQ(f.area().Image(), before);
    EXPECT_TRUE(f.errors.isEmpty());
}

TEST(LensTool, NewZoomShowsAtTheNextMove) {
    WindowFixture f;
    f.StepTo(4);
    f.form->magnBoxMouseDown();
    Drag(f, 500, 500, 520, 500);
    // At x2 the vertical diagonal runs 40 px left of the centre, at x10 beyond the lens.
    ASSERT_EQ(f.area().Pixel(480, 480), clBlack);
    const QImage screen = Snapshot(f.pictures().ScreenPicture);
    const QImage area = Snapshot(f.area());
    PickZoom(f, 2);
    EXPECT_EQ(f.form->Lens().ZoomChoice, 2);
    EXPECT_EQ(f.pictures().ScreenPicture.Image(), screen);
    EXPECT_EQ(f.area().Image(), area);

    Drag(f, 520, 500, 520, 500);
    // The diagonal at x = 500 is 20 px from the centre, 200 px at x10, so it has left the lens.
    // The horizontal one passes through the centre and shows at any zoom.
    EXPECT_EQ(f.area().Pixel(480, 480), clWhite);
    EXPECT_EQ(f.area().Pixel(480, 500), clBlack);
}

struct Limits {
    int zoomChoice;
    int low, high;
};

TEST(LensTool, FarDragHoldsTheCentreWhereItsArithmeticFits) {
    // The enlarged centre (x - 500) * zoom has to stay within 16 bits. At x2, 16883 gives 32766
    // and -15884 gives -32768; at x5 the limits give 32765 either way, at x10 32760.
    const Limits limits[] = {{0, -15884, 16883}, {1, -6053, 7053}, {2, -2776, 3776}};
    for (const Limits& l : limits) {
        SCOPED_TRACE(testing::Message() << "zoom choice " << l.zoomChoice);
        WindowFixture f;
        f.StepTo(60);
        f.form->magnBoxMouseDown();
        PickZoom(f, l.zoomChoice);
        PressAt(f, 500, 500);
        MoveTo(f, -32768, 32767);
        EXPECT_EQ(f.form->Lens().LensX, l.low);
        EXPECT_EQ(f.form->Lens().LensY, l.high);
        MoveTo(f, 40000, -40000);
        EXPECT_EQ(f.form->Lens().LensX, l.high);
        EXPECT_EQ(f.form->Lens().LensY, l.low);
        // Once the pointer is back in range the lens is under it again, so holding the lens at a
        // limit must not change the grab offset.
        MoveTo(f, 400, 600);
        EXPECT_EQ(f.form->Lens().LensX, 400);
        EXPECT_EQ(f.form->Lens().LensY, 600);
        EXPECT_EQ(f.area().Pixel(400, 600 - 58), kRing);
        EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
    }
}

// The whole border of the reachable range at x10, where the enlarged
// coordinates are largest, draws without a range error.
TEST(LensTool, BorderOfTheRangeAtTimesTenRaisesNothing) {
    WindowFixture f;
    f.StepTo(60);
    f.form->magnBoxMouseDown();
    PickZoom(f, 2);
    // One press serves the whole loop: the drag stays on, and errors gather in f.errors, where
    // they are checked at the end.
    PressAt(f, 500, 500);
    for (int along = -2776; along <= 3776; along += 23) {
        for (const int edge : {-2776, 3776}) {
            MoveTo(f, along, edge);
            MoveTo(f, edge, along);
        }
    }
    Release(f);
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
}

TEST(LensTool, MarkersUnderTheLensPathAreErased) {
    WindowFixture f;
    f.StepTo(7);
    f.form->CheckBox1->setChecked(true);
    const QImage marked = Snapshot(f.area());
    f.form->magnBoxMouseDown();
    const std::vector<TPoint> path = {{560, 440}, {620, 380}, {900, 900}};
    PressAt(f, 500, 500);
    for (const TPoint p : path) MoveTo(f, p.X, p.Y);
    Release(f);

    auto underThePath = [&](int x, int y) {
        // The last place on the path is left out because the lens still stands there; the pixel
        // loop skips that box.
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
            // An ASSERT, as a wrong erasure could otherwise report a failure for a great many
            // pixels.
            ASSERT_TRUE(underThePath(x, y)) << x << ", " << y;
            // A pixel that changed has lost its marker, so it must now show BasePicture and no
            // remains of the lens.
            EXPECT_EQ(f.area().Pixel(x, y), f.pictures().BasePicture.Pixel(x, y));
            erased += 1;
        }
    }
    EXPECT_GT(erased, 0);
}

// A move restores the old lens's box but for what the new disc is about to
// cover. With markers on the screen under it, each move, near or far, must
// leave what restoring the whole box and drawing the lens anew leaves.
TEST(LensTool, MovesLeaveWhatRestoringTheWholeOldBoxLeaves) {
    WindowFixture moved;
    WindowFixture drawn;
    for (WindowFixture* f : {&moved, &drawn}) {
        f->StepTo(7);
        f->form->CheckBox1->setChecked(true);
        f->form->magnBoxMouseDown();
        PickZoom(*f, 2);
    }
    // A copy that the loop moves by itself. DrawLens is handed this state, so the second window is
    // driven without any pointer.
    LensState lens = drawn.form->Lens();
    PressAt(moved, lens.LensX, lens.LensY);
    // The steps go from heavy overlap to none. The lens box is 121 px high, so moving by -121
    // leaves the old and the new box just touching.
    for (const TPoint step : {TPoint{3, 2}, TPoint{-6, -4}, TPoint{40, 0}, TPoint{0, -121}, TPoint{-450, 3}}) {
        lens.LensX = static_cast<std::int16_t>(lens.LensX + step.X);
        lens.LensY = static_cast<std::int16_t>(lens.LensY + step.Y);
        MoveTo(moved, lens.LensX, lens.LensY);
        // Restoring has to come before drawing, or it would wipe the lens just drawn.
        RestoreScreen(drawn.pictures());
        DrawLens(drawn.form->State(), lens);
        SCOPED_TRACE("lens at " + std::to_string(lens.LensX) + ", " + std::to_string(lens.LensY));
        EXPECT_EQ(moved.pictures().ScreenPicture.Image(), drawn.pictures().ScreenPicture.Image());
        EXPECT_EQ(moved.area().Image(), drawn.area().Image());
    }
    Release(moved);
    EXPECT_TRUE(moved.errors.isEmpty()) << moved.errors.join("; ").toStdString();
}

const std::pair<const char*, std::function<void(WindowFixture&)>> kRefreshes[] = {
    {"repaint", [](WindowFixture& f) { f.form->BitBtn3Click(); }},
    {"reset", [](WindowFixture& f) { f.form->SpeedButton1Click(); }},
    {"a step of n",
     [](WindowFixture& f) {
         // The release follows at once, so that n takes a single step and doesn't keep on
         // stepping.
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
        EXPECT_TRUE(f.form->Lens().MagnifierOn);
        EXPECT_EQ(f.form->Lens().LensX, 300);
        EXPECT_EQ(f.form->Lens().LensY, 300);

        // The lens isn't visible, but its place is kept, so a press 30 px from its centre still
        // grabs it. The press itself draws nothing.
        PressAt(f, 330, 330);
        EXPECT_TRUE(f.form->Pointer().Dragging);
        EXPECT_EQ(f.area().Image(), f.pictures().BasePicture.Image());
        MoveTo(f, 340, 330);
        EXPECT_EQ(f.area().Pixel(310, 300 - 58), kRing);
        EXPECT_EQ(f.area().Image(), f.pictures().ScreenPicture.Image());
    }
}

TEST(Magnifier, SwitchingOffShowsTheBasePictureAndOnBringsTheLensToTheCentre) {
    WindowFixture f;
    f.StepTo(5);
    f.form->CheckBox1->setChecked(true);
    f.form->magnBoxMouseDown();
    Drag(f, 500, 500, 700, 650);
    const QImage screen = Snapshot(f.pictures().ScreenPicture);

    f.form->magnBoxMouseDown();
    EXPECT_FALSE(f.form->Lens().MagnifierOn);
    EXPECT_EQ(f.area().Image(), f.pictures().BasePicture.Image());
    // Switching off shows BasePicture on the drawing area but leaves the lens in ScreenPicture,
    // with its region pending for a later restore.
    EXPECT_EQ(f.pictures().ScreenPicture.Image(), screen);
    EXPECT_TRUE(f.pictures().RestoreRegion.Pending());

    f.form->magnBoxMouseDown();
    EXPECT_TRUE(f.form->Lens().MagnifierOn);
    EXPECT_EQ(f.form->Lens().LensX, 500);
    EXPECT_EQ(f.form->Lens().LensY, 500);
    EXPECT_EQ(f.area().Pixel(500, 442), kRing);
    // The pentagon's diagonals pass about 148 px from its centre, 297 px at x2, so none reaches
    // into the lens there.
    EXPECT_EQ(f.area().Pixel(500, 500), clWhite);
}

TEST(Magnifier, SavedAndCopiedPicturesNeverShowTheLens) {
    WindowFixture f;
    f.form->magnBoxMouseDown();
    Drag(f, 500, 500, 450, 520);
    // Makes sure that the lens is on the screen, as its absence from the copies would mean little
    // otherwise.
    ASSERT_EQ(f.area().Pixel(450, 520 - 58), kRing);
    const QImage& base = f.pictures().BasePicture.Image();

    f.form->BitBtn2->click();
    // Images in different formats compare as unequal, and the clipboard may hand back another one,
    // hence the conversion.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), base);

    QTemporaryDir folder;
    const QString path = folder.filePath("with-lens.bmp");
    Answer(f, path);
    f.form->BitBtn1->click();
    const auto saved = ReadImageFile(path.toStdString());
    ASSERT_TRUE(saved);
    EXPECT_EQ(DifferingPixels(*saved, f.pictures().BasePicture), 0);
    EXPECT_TRUE(f.errors.isEmpty());
}

// Left frame columns of the three cells, and the dividers between them.
constexpr int kCellLeft[] = {0, 36, 71};

void ExpectFramedCell(const TBitmap& strip, int chosen) {
    for (int cell = 0; cell < 3; ++cell) {
        const TColor frame = cell == chosen ? clRed : clWhite;
        // Row 12 cuts through the upright left side of each frame: three red columns for the
        // chosen cell, white ones for the others, and white again in the fourth.
        for (int k = 0; k <= 2; ++k) {
            EXPECT_EQ(strip.Pixel(kCellLeft[cell] + k, 12), frame)
                << "cell " << cell << ", ring " << k;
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
    // Counts the pixels that aren't white well inside the first cell, clear of its frame.
    int ink = 0;
    for (int y = 3; y < 25; ++y) {
        for (int x = 8; x < 30; ++x) ink += strip.Pixel(x, y) != clWhite;
    }
    EXPECT_GT(ink, 20);  // the anti-aliased "x2"

    // The paint handler draws the whole strip from the choice alone.
    f.form->EnlBoxMouseDown(80);
    TCanvas& canvas = f.form->EnlBox->Canvas();
    // Blackens the strip first, so that anything the paint handler fails to draw stays black and
    // shows up in the check.
    canvas.Brush.Color = clBlack;
    canvas.FillRect(canvas.ClipRect());
    f.form->EnlBoxPaint();
    ExpectFramedCell(strip, 2);
}

TEST(ZoomStrip, PickMovesTheFrameToTheCellUnderThePointer) {
    struct Pick {
        int x;
        int cell;
    };
    // A cell is 35 columns wide and a divider belongs to the cell on its right: 34 picks 0, 35
    // picks 1, 69 picks 1 and 70 picks 2. Columns beyond either end pick the nearest cell.
    const Pick picks[] = {{40, 1},  {34, 0},  {35, 1}, {70, 2},
                          {104, 2}, {-20, 0}, {69, 1}, {500, 2}};
    WindowFixture f;
    for (const Pick& p : picks) {
        SCOPED_TRACE(testing::Message() << "column " << p.x);
        f.form->EnlBoxMouseDown(p.x);
        EXPECT_EQ(f.form->Lens().ZoomChoice, p.cell);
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
        // A press on the switch toggles it, so it is pressed only when the wanted state differs
        // from the present one.
        if (f.form->Lens().MagnifierOn != look.on) f.form->magnBoxMouseDown();
        for (const TPoint p : {TPoint{2, 2}, TPoint{52, 52}, TPoint{102, 102}}) {
            EXPECT_EQ(knob.Pixel(p.X, p.Y), look.ground);
        }
        // Four places on the ring, 42 px above and left of the middle and 41 px right of and below
        // it.
        for (const TPoint p : {TPoint{52, 10}, TPoint{10, 52}, TPoint{93, 52}, TPoint{52, 93}}) {
            EXPECT_EQ(knob.Pixel(p.X, p.Y), look.ring);
        }
    }
}

}  // namespace
}  // namespace orvandel
