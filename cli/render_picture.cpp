// The render command's pixel-exact and scalable pictures.
#include "cli/render_picture.h"

#include <memory>

#include "geometry/crossing_rank.h"
#include "geometry/crossings.h"
#include "platform/canvas/bitmap.h"
#include "platform/files/picture_file.h"
#include "platform/files/svg_writer.h"
#include "platform/files/vector_raster.h"
#include "render/crossing_markers.h"
#include "render/figure.h"
#include "render/headless_scene.h"
#include "render/pictures.h"
#include "render/scene.h"
#include "render/statistics_panel.h"
#include "render/vector_figure.h"
#include "render/vector_regions.h"
#include "render/vector_statistics_panel.h"

namespace orvandel {
namespace {

// The type is judged from the name alone, before any file is opened. An empty result becomes a
// UsageError, which ends the command with the usage status rather than the file one.
PictureFormat FormatOf(const std::string& path) {
    const auto format = FormatOfFileName(path);
    if (!format) {
        throw UsageError("cannot tell the picture type of '" + path +
                         "': the name must end in .bmp, .png or .svg");
    }
    return *format;
}

// Without crossings the file holds BasePicture, as the window saves it;
// with them, what the drawing area shows after the search (and the panel).
void RenderPixelExact(const Arguments& arguments, PictureFormat format, WholeFile& file) {
    // The size is not passed on: the caller comes here only when it equals kDrawingAreaSize and
    // the edge count is within kMaxEdgeCount.
    HeadlessScene headless(arguments.EdgeCount);
    RefreshAll(headless.Pictures());
    Scene& scene = *headless.State;
    // The pointer refers to a bitmap held by headless or its scene, so the image must be written
    // before headless goes out of scope.
    const TBitmap* picture = &scene.Pictures.BasePicture;
    if (arguments.Crossings) {
        ShowCrossings(scene);
        // The panel is drawn only along with the crossings; Statistics alone changes nothing here.
        if (arguments.Statistics) DrawStatisticsPanel(scene, PanelSurface::PictureFile);
        picture = &headless.DrawingArea;
    }
    WriteImage(file, picture->Image(), format);
}

// The same picture from the geometry itself, for any size and as vectors.
VectorPicture ScalablePicture(const Arguments& arguments) {
    // Regions go in before the chords and dots, the crossing markers after them and the panel
    // last.
    VectorPicture picture = VectorGround(arguments.EdgeCount);
    if (arguments.Regions) AddVectorRegions(picture, arguments.EdgeCount);
    AddVectorChordsAndDots(picture, arguments.EdgeCount, PenColor(PenState{}));
    if (arguments.Crossings) {
        // This scene serves only for its crossings and statistics: none of its pictures is drawn,
        // as the markers and the panel go into the vector picture.
        const auto scene = std::make_unique<Scene>();
        SetEdgeCount(scene->Model, static_cast<std::uint8_t>(arguments.EdgeCount));
        FindCrossings(scene->Crossings, scene->Model);
        RankCrossings(scene->Crossings);
        AddVectorMarkers(picture, scene->Crossings, arguments.EdgeCount);
        if (arguments.Statistics) {
            AddVectorStatisticsPanel(picture, StatisticsRows(*scene, PanelSurface::PictureFile));
        }
    }
    return picture;
}

}  // namespace

void RenderPicture(const Arguments& arguments, const std::function<void(double done)>& progress) {
    // Both usage checks run before the WholeFile is made, so a wrong name or an impossible BMP is
    // refused without touching the target.
    const PictureFormat format = FormatOf(arguments.OutputPath);
    // All three conditions must hold for the bitmap route. A PNG of the window's size with
    // regions, for example, fails the last one and is rasterised from vectors instead.
    const bool windowPicture = arguments.Size == kDrawingAreaSize && arguments.EdgeCount <= kMaxEdgeCount &&
                               !arguments.Regions;
    if (format == PictureFormat::Bmp && !windowPicture) {
        throw UsageError("a BMP holds only the window's own picture (" + std::to_string(kDrawingAreaSize) +
                         " pixels, N up to " + std::to_string(kMaxEdgeCount) +
                         ", no regions); use .png or .svg");
    }
    // A large picture takes long to draw: a target that cannot take it is
    // refused before the drawing starts.
    WholeFile file(arguments.OutputPath);
    // Progress is passed to the two vector routes only; the pixel-exact one reports none.
    if (format != PictureFormat::Svg && windowPicture) {
        RenderPixelExact(arguments, format, file);
    } else if (format == PictureFormat::Svg) {
        // The document needs a name of its own because QByteArrayView does not own the bytes it
        // points to.
        const std::string document = SvgDocument(ScalablePicture(arguments), arguments.Size, progress);
        file.Write(QByteArrayView(document.data(), static_cast<qsizetype>(document.size())));
    } else {
        file.Write(VectorPng(ScalablePicture(arguments), arguments.Size, progress));
    }
    // Reached only when drawing and writing have not thrown, so an incomplete picture is never
    // committed.
    file.Commit();
}

}  // namespace orvandel
