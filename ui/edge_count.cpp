// Setting n and showing it on the labels.
#include "ui/edge_count.h"

#include "render/captions.h"

namespace orvandel {

void SetEdgeCount(Scene& scene, TLabel& edgeCountLabel, TLabel& angleLabel, std::uint8_t n) {
    SetEdgeCount(scene.Model, n);
    // Both captions are built from the model, so n must be set first.
    edgeCountLabel.setText(QString::fromStdString(EdgeCountCaption(scene.Model)));
    angleLabel.setText(QString::fromStdString(AngleCaption(scene.Model)));
}

}  // namespace orvandel
