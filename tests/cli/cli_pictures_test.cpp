// Tests of the render command's scaled pictures, SVG and regions, each read
// back by an independent reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "geometry/arrangement_faces.h"
#include "geometry/census.h"
#include "geometry/crossing_rank.h"
#include "geometry/crossings.h"
#include "image_file_reader.h"
#include "render/crossing_markers.h"
#include "render/scene.h"
#include "svg_file.h"

namespace orvandel {
namespace {

// Runs the render command as a separate process, reads back the PNG or SVG it wrote and compares
// it with positions, counts and colours worked out from the geometry. DotsOfTheFigure lists dots
// in painting order, SamplesAt turns them into pixels whose colour is certain, and
// ExpectDotsWhereTheGeometryPutsThem looks these up in the decoded picture. The region tests walk
// the arrangement's faces and expect LegendColour at points clear of chords and dots. Positions
// stay in drawing-area units until pixels / 1001 scales them. The last suite passes arguments that
// must be refused.
struct ProgramRun {
    int exitCode;
    QString err;
};

// A run that crashes is reported as -1, which matches neither the 0 nor the 2 that the tests
// expect.
ProgramRun RunCli(const QStringList& arguments) {
    QProcess process;
    process.start(ORVANDEL_CLI, arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

constexpr TColor kBackground = 0xE0E0E0;

// A dot of the figure as the geometry places it, in drawing-area units:
// pixel (i, j) of the 1001-pixel picture is the square from (i, j) to
// (i + 1, j + 1).
struct Dot {
    double X;
    double Y;
    TColor Colour;
};
// In drawing-area units, so it grows with the picture: 5 pixels at a size of 2002 and 10 at 4004.
constexpr double kDotRadius = 2.5;

// The vertex dots, the centre dot and, with the crossings, every marker,
// in the order they are painted. The vertices and the turned copies of the
// first sector's points are worked out here, on their own.
std::vector<Dot> DotsOfTheFigure(int n, bool crossings) {
    const double step = 2 * std::numbers::pi / n;
    std::vector<Dot> dots;
    for (int i = 0; i < n; ++i) {
        // The vertices run clockwise from the top. The screen's Y grows downwards, hence the
        // minus: for n = 12, vertex 0 is at (500.5, 20.5) and vertex 3 at (980.5, 500.5).
        dots.push_back({500.5 + 480 * std::sin(i * step), 500.5 - 480 * std::cos(i * step), clBlack});
    }
    dots.push_back({500.5, 500.5, clBlack});
    if (!crossings) return dots;
    const auto scene = std::make_unique<Scene>();
    // The cast holds edge counts up to 255; the callers that ask for crossings pass 12 or 30.
    SetEdgeCount(scene->Model, static_cast<std::uint8_t>(n));
    FindCrossings(scene->Crossings, scene->Model);
    RankCrossings(scene->Crossings);
    // Crossings are numbered from 1, and each entry stands for n markers, one in each sector.
    for (int e = 1; e <= scene->Crossings.CrossingCount; ++e) {
        const Crossing& entry = scene->Crossings.Crossings(e);
        for (int d = 0; d < n; ++d) {
            // Turned clockwise on the screen by d central angles.
            const double angle = -d * step;
            // The usual rotation about the centre, with Y pointing up. For n = 12 and d = 3 the
            // angle is -90 degrees, so (0, 100) turns to (100, 0), which the next line but one
            // places at (600.5, 500.5) on the screen.
            const double x = entry.X * std::cos(angle) - entry.Y * std::sin(angle);
            const double y = entry.X * std::sin(angle) + entry.Y * std::cos(angle);
            dots.push_back({500.5 + x, 500.5 - y, MultiplicityColor(entry.Count)});
        }
    }
    return dots;
}

// What the pixel under each dot's middle must show: the colour of the last
// dot painted over that point. Points near the rim of some dot, where
// anti-aliasing blends colours, are left out.
struct Sample {
    int Column;
    int Row;
    TColor Colour;
};

// Only dots closer than a radius and a rim can matter to each other, so the
// dots are sorted into square cells of that side and each dot looks at its
// own cell and the eight around it, in painting order.
std::vector<Sample> SamplesAt(const std::vector<Dot>& dots, int pixels) {
    const double scale = pixels / 1001.0;
    // One and a half picture pixels, in drawing-area units: 0.75 at a size of 2002. A point is at
    // most 1.42 pixels from any part of the pixel that holds it, so this margin keeps the whole
    // pixel on one side of a rim.
    const double rim = 1.5 / scale;
    // A dot this far away or farther neither covers the point nor has its rim near it, so
    // neighbouring cells suffice. At 2002 pixels the side is 3.25 units, and an X of 20.5 falls in
    // cell 6.
    const double cellSide = kDotRadius + rim;
    const auto cellOf = [cellSide](double coordinate) { return static_cast<int>(std::floor(coordinate / cellSide)); };
    std::map<std::pair<int, int>, std::vector<std::size_t>> cells;
    for (std::size_t i = 0; i < dots.size(); ++i) cells[{cellOf(dots[i].X), cellOf(dots[i].Y)}].push_back(i);
    std::vector<Sample> samples;
    std::vector<std::size_t> near;
    for (const Dot& at : dots) {
        near.clear();
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const auto cell = cells.find({cellOf(at.X) + dx, cellOf(at.Y) + dy});
                if (cell != cells.end()) near.insert(near.end(), cell->second.begin(), cell->second.end());
            }
        }
        // The indices were gathered cell by cell. Sorting them restores the painting order, on
        // which the choice of the last covering dot below depends.
        std::sort(near.begin(), near.end());
        std::optional<TColor> colour;
        bool nearARim = false;
        for (const std::size_t i : near) {
            const double distance = std::hypot(dots[i].X - at.X, dots[i].Y - at.Y);
            // At 2002 pixels a dot between 1.75 and 3.25 units away rules the point out. The dot
            // itself is at distance 0, so its own rim is 2.5 units off. That exceeds the margin
            // down to 601 pixels a side; in smaller pictures every dot would rule itself out and
            // no samples would remain.
            if (std::abs(distance - kDotRadius) < rim) nearARim = true;
            if (distance < kDotRadius) colour = dots[i].Colour;
        }
        if (nearARim) continue;
        // The colour is set by now, because the dot finds itself among its neighbours at distance
        // 0. Truncation picks the pixel that contains the point: 500.5 becomes column 500 at 1001
        // pixels and 1001 at 2002.
        samples.push_back({static_cast<int>(at.X * scale), static_cast<int>(at.Y * scale), *colour});
    }
    return samples;
}

void ExpectDotsWhereTheGeometryPutsThem(const DecodedImage& picture, int n, bool crossings, int pixels) {
    const std::vector<Dot> dots = DotsOfTheFigure(n, crossings);
    const std::vector<Sample> samples = SamplesAt(dots, pixels);
    // Without this an empty or tiny set of samples would pass unnoticed. The assertion leaves this
    // function but not the test that called it.
    ASSERT_GT(samples.size(), dots.size() / 2) << "too few dots stand clear of the others";
    int wrong = 0;
    for (const Sample& sample : samples) {
        const TColor seen = picture.Pixel(sample.Column, sample.Row);
        // The count goes up for every mismatch, but the first five alone are printed; the check
        // after the loop reports the total.
        if (seen != sample.Colour && ++wrong <= 5) {
            ADD_FAILURE() << "pixel (" << sample.Column << ", " << sample.Row << ") is " << std::hex << seen
                          << ", not " << sample.Colour;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// A point of the disc between the circle and the edge from vertex 1 to
// vertex 2, off every chord.
TColor DiscPixel(const DecodedImage& picture, int n, int pixels) {
    const double half = std::numbers::pi / n;
    // Halfway between the middle of the edge, 480 * cos(half) from the centre, and the circle at
    // 480. For n = 12 the edge's middle is at 463.6, so the point lies 471.8 units out.
    const double radius = (480 + 480 * std::cos(half)) / 2;
    const double scale = pixels / 1001.0;
    return picture.Pixel(static_cast<int>((500.5 + radius * std::sin(half)) * scale),
                         static_cast<int>((500.5 - radius * std::cos(half)) * scale));
}

struct ScaledCase {
    int Pixels;
    int EdgeCount;
    bool Crossings;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the case when a test
// fails, so it must stay in the namespace of ScaledCase.
void PrintTo(const ScaledCase& c, std::ostream* out) {
    *out << c.Pixels << " pixels, n = " << c.EdgeCount << (c.Crossings ? ", with crossings" : "");
}

class CliScaledPicture : public ::testing::TestWithParam<ScaledCase> {};

TEST_P(CliScaledPicture, PutsDotsAndMarkersWhereTheGeometryDoes) {
    const ScaledCase c = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath("scaled.png");
    QStringList arguments{"render", QString::number(c.EdgeCount), "--size", QString::number(c.Pixels), "-o", path};
    if (c.Crossings) arguments << "--crossings";
    const ProgramRun run = RunCli(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const auto picture = ReadImageFile(path.toStdString());
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width, c.Pixels);
    ASSERT_EQ(picture->Height, c.Pixels);
    EXPECT_EQ(picture->Pixel(0, 0), kBackground);
    EXPECT_EQ(picture->Pixel(c.Pixels - 1, c.Pixels - 1), kBackground);
    // The gap between edge and circle, in pixels, must exceed 4 for a pixel there to be free of
    // blended colours. With 30 edges at 2002 pixels it is about 5.3 and is checked; with 100 edges
    // at 1001 pixels it is about 0.2 and is skipped.
    const bool roomInsideTheEdges = 480 * (1 - std::cos(std::numbers::pi / c.EdgeCount)) * c.Pixels / 1001 > 4;
    if (roomInsideTheEdges) {
        EXPECT_EQ(DiscPixel(*picture, c.EdgeCount, c.Pixels), clWhite);
    }
    ExpectDotsWhereTheGeometryPutsThem(*picture, c.EdgeCount, c.Crossings, c.Pixels);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CliScaledPicture,
                         ::testing::Values(ScaledCase{2002, 12, true}, ScaledCase{4004, 12, true},
                                           ScaledCase{2002, 30, true}, ScaledCase{1001, 100, false},
                                           ScaledCase{3000, 7, false}),
                         [](const auto& info) {
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores, so the text from PrintTo would not do. The first case
                             // becomes "2002PixelsN12WithCrossings".
                             return std::to_string(info.param.Pixels) + "PixelsN" +
                                    std::to_string(info.param.EdgeCount) +
                                    (info.param.Crossings ? "WithCrossings" : "");
                         });

TEST(CliScaledPicture, KeepsTheDrawingAreaPictureAtItsOwnSize) {
    QTemporaryDir folder;
    for (const char* name : {"default.png", "sized.png"}) {
        QStringList arguments{"render", "9", "--crossings", "--statistics", "-o", folder.filePath(name)};
        // The two runs differ in this option alone, so the files must match byte for byte.
        if (QString(name) == "sized.png") arguments << "--size" << "1001";
        ASSERT_EQ(RunCli(arguments).exitCode, 0);
    }
    QFile first(folder.filePath("default.png"));
    QFile second(folder.filePath("sized.png"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), second.readAll());
}

TEST(CliSvg, HoldsEveryChordDotAndMarkerAsAShape) {
    const int n = 12;
    // The vertex dots and the centre dot are in both lists and cancel out, which leaves the
    // markers.
    const int markers = static_cast<int>(DotsOfTheFigure(n, true).size() - DotsOfTheFigure(n, false).size());
    QTemporaryDir folder;
    const QString path = folder.filePath("twelve.svg");
    ASSERT_EQ(RunCli({"render", "12", "--crossings", "--statistics", "--size", "2002", "-o", path}).exitCode, 0);
    const SvgContents svg = ReadSvg(path);
    EXPECT_EQ(svg.Root.value("version"), u"1.1");
    EXPECT_EQ(svg.Namespace, u"http://www.w3.org/2000/svg");
    EXPECT_EQ(svg.Root.value("width"), u"2002");
    // The size asked for changes the width but not the view box, so the shapes keep drawing-area
    // coordinates.
    EXPECT_EQ(svg.Root.value("viewBox"), u"0 0 1001 1001");
    EXPECT_EQ(svg.Elements.at("line"), n * (n - 1) / 2);
    // The disc, the circle, the vertex dots, the centre dot and the markers.
    EXPECT_EQ(svg.Elements.at("circle"), 2 + n + 1 + markers);
    // The panel's thirteen rows, eleven of them with a value: the file has
    // no repaint to close it, so the line that says so is left out.
    EXPECT_EQ(svg.Elements.at("text"), 13 + 11);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("repaint"));
}

TEST(CliSvg, RendersWithItsDotsWhereThePngHasThem) {
    const int n = 12;
    const int pixels = 2002;
    QTemporaryDir folder;
    const QString svg = folder.filePath("figure.svg");
    const QString png = folder.filePath("figure.png");
    const QString drawn = folder.filePath("drawn.png");
    for (const QString& path : {svg, png}) {
        ASSERT_EQ(RunCli({"render", "12", "--crossings", "--size", QString::number(pixels), "-o", path}).exitCode, 0);
    }
    // The result is the error text, empty when the conversion went well.
    const QString rsvg = DrawSvgWithRsvg(svg, drawn);
    ASSERT_TRUE(rsvg.isEmpty()) << "rsvg-convert: " << rsvg.toStdString();
    const auto fromSvg = ReadImageFile(drawn.toStdString());
    const auto fromPng = ReadImageFile(png.toStdString());
    ASSERT_TRUE(fromSvg && fromPng);
    ASSERT_EQ(fromSvg->Width, pixels);
    ASSERT_EQ(fromSvg->Height, pixels);
    EXPECT_EQ(fromSvg->Pixel(0, 0), kBackground);
    EXPECT_EQ(DiscPixel(*fromSvg, n, pixels), clWhite);
    ExpectDotsWhereTheGeometryPutsThem(*fromSvg, n, true, pixels);
    // The two pictures come from different renderers, which may blend edges differently, so they
    // are compared at the samples clear of every rim and not pixel by pixel.
    for (const Sample& sample : SamplesAt(DotsOfTheFigure(n, true), pixels)) {
        EXPECT_EQ(fromSvg->Pixel(sample.Column, sample.Row), fromPng->Pixel(sample.Column, sample.Row));
    }
}

TEST(CliSvg, DrawsFiguresBeyondTheWindowsEdgeCounts) {
    QTemporaryDir folder;
    const QString path = folder.filePath("two-hundred.svg");
    ASSERT_EQ(RunCli({"render", "200", "-o", path}).exitCode, 0);
    const SvgContents svg = ReadSvg(path);
    // Every pair of vertices is joined once: 19900 lines for 200 edges.
    EXPECT_EQ(svg.Elements.at("line"), 200 * 199 / 2);
    EXPECT_EQ(svg.Elements.at("circle"), 2 + 200 + 1);
}

// The documented legend of the regions, by number of sides (RGB as written
// in the help); ten sides and more share the last colour.
TColor LegendColour(int sides) {
    static const std::map<int, std::uint32_t> legend = {{3, 0xE69F00}, {4, 0x56B4E9}, {5, 0x009E73},
                                                        {6, 0xF0E442}, {7, 0xCC79A7}, {8, 0x0072B2},
                                                        {9, 0xD55E00}, {10, 0xBBBBBB}};
    // Ten sides and more fold onto the entry for 10. A count below 3 has no entry and makes at()
    // throw, but no polygon has so few.
    const std::uint32_t rgb = legend.at(std::min(sides, 10));
    // A TColor keeps red in its lowest byte, so red and blue change places: 0xE69F00 becomes
    // 0x009FE6.
    return ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
}

// The cross product, twice the area of the triangle a, b, p, divided by the length of its base. It
// measures to the endless line through a and b, which must be different points.
double DistanceToLine(const PrecisePoint& p, const PrecisePoint& a, const PrecisePoint& b) {
    return std::abs((b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X)) / std::hypot(b.X - a.X, b.Y - a.Y);
}

class CliRegions : public ::testing::TestWithParam<int> {};

// Every region that has room for a pixel clear of its chords and of the
// dots at its corners shows its legend colour there, and each number of
// sides the census counts is seen in at least one region.
TEST_P(CliRegions, FillEachRegionWithTheColourOfItsNumberOfSides) {
    const int n = GetParam();
    const int pixels = 2002;
    const double scale = pixels / 1001.0;
    QTemporaryDir folder;
    const QString path = folder.filePath("regions.png");
    const ProgramRun run = RunCli({"render", QString::number(n), "--regions", "--size", QString::number(pixels),
                                   "-o", path});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const auto picture = ReadImageFile(path.toStdString());
    ASSERT_TRUE(picture);

    const Census census = TakeCensus(n);
    ASSERT_TRUE(census.RegionsBySides);
    std::map<int, std::int64_t> walked;
    std::map<int, int> checked;
    int wrong = 0;
    // The same pixel and a half as in SamplesAt, 0.75 units here.
    const double clearance = 1.5 / scale;
    ForEachArrangementFace(n, [&](const ArrangementFace& face) {
        ++walked[face.Sides];
        PrecisePoint middle;
        for (const PrecisePoint& corner : face.Corners) {
            // The average of the corners lies inside the region because regions cut out by
            // straight chords are convex; the points halfway to a corner do so for the same
            // reason. Dividing by Sides relies on there being as many corners as sides.
            middle.X += corner.X / face.Sides;
            middle.Y += corner.Y / face.Sides;
        }
        const auto clear = [&](const PrecisePoint& p) {
            for (std::size_t i = 0; i < face.Corners.size(); ++i) {
                const PrecisePoint& a = face.Corners[i];
                const PrecisePoint& b = face.Corners[(i + 1) % face.Corners.size()];
                // At this size a point must be 1.25 units from each chord and 3.25 from each
                // corner, where a dot may be painted.
                if (DistanceToLine(p, a, b) < 0.5 + clearance) return false;
                if (std::hypot(p.X - a.X, p.Y - a.Y) < kDotRadius + clearance) return false;
            }
            // Face coordinates are measured from the centre of the figure, so this is the distance
            // to the centre dot.
            return std::hypot(p.X, p.Y) >= kDotRadius + clearance;
        };
        // The middle, or else a point halfway from it to a corner (the
        // middle of a region around the centre lies under the centre dot).
        std::vector<PrecisePoint> candidates{middle};
        for (const PrecisePoint& corner : face.Corners) {
            candidates.push_back({(middle.X + corner.X) / 2, (middle.Y + corner.Y) / 2});
        }
        const auto sample = std::find_if(candidates.begin(), candidates.end(), clear);
        // Leaves this face alone, not the walk: a region too small to sample is still counted in
        // walked, but not in checked.
        if (sample == candidates.end()) return;
        ++checked[face.Sides];
        const TColor seen = picture->Pixel(static_cast<int>((500.5 + sample->X) * scale),
                                           static_cast<int>((500.5 - sample->Y) * scale));
        if (seen != LegendColour(face.Sides) && ++wrong <= 5) {
            ADD_FAILURE() << "a region of " << face.Sides << " sides at (" << sample->X << ", " << sample->Y
                          << ") shows " << std::hex << seen;
        }
    });
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(walked, *census.RegionsBySides);
    for (const auto& [sides, count] : *census.RegionsBySides) {
        // A number of sides that was never sampled is created here as 0 and fails, so skipping
        // small regions cannot hide a whole colour.
        EXPECT_GT(checked[sides], 0) << "no region of " << sides << " sides was seen";
    }
}

// With 7 edges a region surrounds the centre; with 12 and 18 the diameters meet there and the
// centre is a corner.
INSTANTIATE_TEST_SUITE_P(EdgeCounts, CliRegions, ::testing::Values(7, 12, 18));

TEST(CliRegions, AreOnePolygonEachInTheSvgFilledByTheLegend) {
    const int n = 30;
    QTemporaryDir folder;
    const QString path = folder.filePath("regions.svg");
    ASSERT_EQ(RunCli({"render", "30", "--regions", "-o", path}).exitCode, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::map<TColor, std::int64_t> polygonsByFill;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"polygon") continue;
        const QString fill = xml.attributes().value("fill").toString();
        // Drops the leading "#" and reads the rest as hexadecimal. Text that is no number gives 0,
        // black, which is not in the legend and so fails the comparison.
        const std::uint32_t rgb = fill.mid(1).toUInt(nullptr, 16);
        ++polygonsByFill[((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16)];
    }
    // The reader also reports its end after an error, so a broken file would otherwise look like
    // one with fewer polygons.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    const Census census = TakeCensus(n);
    ASSERT_TRUE(census.RegionsBySides);
    std::map<TColor, std::int64_t> regionsByColour;
    // Added up, not assigned, since regions of ten sides and more share one colour.
    for (const auto& [sides, count] : *census.RegionsBySides) regionsByColour[LegendColour(sides)] += count;
    EXPECT_EQ(polygonsByFill, regionsByColour);
}

struct RefusedCase {
    const char* Name;
    QStringList Arguments;  // "@" stands for the temporary folder
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.Arguments.join(' ').toStdString(); }

class CliRefusedPicture : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(CliRefusedPicture, GetsOneLineOnStderrAndExitStatusTwoAndWritesNothing) {
    QTemporaryDir folder;
    QStringList arguments;
    // replace changes the string in place and the parameter is const, so each word is copied
    // first.
    for (const QString& word : GetParam().Arguments) arguments << QString(word).replace("@", folder.path());
    const ProgramRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("orvandel-cli: ")) << run.err.toStdString();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// Some cases fix the limits: 61 edges are refused with crossings and 101 with regions, though the
// tests above draw 30 with either and 200 with neither. Raising a limit means moving its case.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliRefusedPicture,
    ::testing::Values(RefusedCase{"SizeWithoutNumber", {"render", "5", "-o", "@/a.png", "--size"}},
                      RefusedCase{"SizeZero", {"render", "5", "--size", "0", "-o", "@/a.png"}},
                      RefusedCase{"SizeTooSmall", {"render", "5", "--size", "15", "-o", "@/a.png"}},
                      RefusedCase{"SizeTooLarge", {"render", "5", "--size", "16001", "-o", "@/a.png"}},
                      RefusedCase{"SizeNegative", {"render", "5", "--size", "-2002", "-o", "@/a.png"}},
                      RefusedCase{"SizeFraction", {"render", "5", "--size", "2002.5", "-o", "@/a.png"}},
                      RefusedCase{"SizeWord", {"render", "5", "--size", "big", "-o", "@/a.png"}},
                      RefusedCase{"SizeTwice", {"render", "5", "--size", "2002", "--size", "2002", "-o", "@/a.png"}},
                      RefusedCase{"SizedBmp", {"render", "5", "--size", "2002", "-o", "@/a.bmp"}},
                      RefusedCase{"JpegName", {"render", "5", "--size", "2002", "-o", "@/a.jpg"}},
                      RefusedCase{"SvgzName", {"render", "5", "-o", "@/a.svgz"}},
                      RefusedCase{"BeyondTheLargestFigure", {"render", "1001", "-o", "@/a.svg"}},
                      RefusedCase{"CrossingsBeyondTheirLimit", {"render", "61", "--crossings", "-o", "@/a.png"}},
                      RefusedCase{"RegionsBeyondTheirLimit", {"render", "101", "--regions", "-o", "@/a.png"}},
                      RefusedCase{"RegionsAsBmp", {"render", "12", "--regions", "-o", "@/a.bmp"}},
                      RefusedCase{"LargeFigureAsBmp", {"render", "61", "-o", "@/a.bmp"}},
                      RefusedCase{"RegionsTwice", {"render", "12", "--regions", "--regions", "-o", "@/a.png"}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orvandel
