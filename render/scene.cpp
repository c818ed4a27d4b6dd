// The scene's pictures created and its first figure drawn.
#include "render/scene.h"

#include "render/figure.h"

namespace orvandel {

void CreateScene(Scene& scene, TCanvas& drawingArea) {
    CreatePictures(scene.Pictures, drawingArea);
    DrawFigure(scene);
    AddRestoreRect(scene.Pictures, kFullRect);
    RestoreScreen(scene.Pictures);
}

}  // namespace orvandel
