// The picture as shown, as shapes and as pixels, and its save.
#include "render/shown_picture.h"

#include "render/base_picture_file.h"
#include "render/region_legend.h"
#include "render/statistics_panel.h"
#include "render/vector_base_picture.h"
#include "render/vector_figure.h"
#include "render/vector_region_legend.h"
#include "render/vector_statistics_panel.h"

namespace orvandel {

VectorPicture VectorShownPicture(const Scene& scene, const AreaOverlays& onArea) {
    VectorPicture picture = VectorBasePicture(scene.Model, scene.Base);
    const int n = scene.Model.EdgeCount;
    if (scene.CrossingsShown) AddVectorMarkers(picture, scene.Crossings, n);
    // The default surface is Screen, so the closing line about repainting is among the rows.
    if (onArea.Statistics) AddVectorStatisticsPanel(picture, ShownStatisticsRows(scene));
    // The legend needs the region map held for this n; a null pointer leaves it out even where
    // onArea has one.
    if (const RegionMap* regions = scene.RegionMaps.Held(n); onArea.Legend && regions) {
        AddVectorRegionLegend(picture, MakeRegionLegend(*regions));
    }
    return picture;
}

void SaveShownPicture(const Scene& scene, const ShownPicture& shown, const std::string& path) {
    // Shapes are built only if SavePicture calls this, from the scene as it then stands; the
    // pixels were taken beforehand.
    SavePicture(shown.Pixels, [&] { return VectorShownPicture(scene, shown.OnArea); }, path);
}

}  // namespace orvandel
