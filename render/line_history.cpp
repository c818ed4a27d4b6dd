#include "render/line_history.h"

#include "render/figure.h"

namespace orvandel {
namespace {

TRect DrawCommittedLine(TBitmap& picture, const CommittedLine& line) {
    return DrawSegment(picture.Canvas(), line.Colour, line.X1, line.Y1, line.X2, line.Y2, line.Width);
}

}  // namespace

TRect CommitLine(Scene& scene, const CommittedLine& line) {
    scene.Base.Lines.push_back(line);
    return DrawCommittedLine(scene.Pictures.BasePicture, line);
}

}  // namespace orvandel
