/*
 * Redraws the figure in a private scene with the window's edge count and pen, then compares it
 * with BasePicture row by row, stopping at the first row that differs.
 */
#include "reference_figure.h"

#include <cstring>
#include <sstream>

#include "render/figure.h"

namespace orvandel {

ReferenceFigure::ReferenceFigure() : area_(1001, 1001) { CreateScene(scene_, area_.Canvas()); }

std::vector<std::string> ReferenceFigure::Check(TForm1& form) {
    const Scene& window = form.State();
    // The private scene keeps its state between calls, so edge count and pen are copied anew
    // before DrawFigure.
    SetEdgeCount(scene_.Model, window.Model.EdgeCount);
    scene_.Pen = window.Pen;
    DrawFigure(scene_);
    const QImage& expected = scene_.Pictures.BasePicture.Image();
    const QImage& base = window.Pictures.BasePicture.Image();
    const auto rowBytes = static_cast<std::size_t>(expected.width()) * 4;
    for (int y = 0; y < expected.height(); ++y) {
        if (std::memcmp(base.constScanLine(y), expected.constScanLine(y), rowBytes) == 0) continue;
        std::ostringstream finding;
        // The int{} makes a byte-sized field print as a number, not as a character.
        finding << "BasePicture is not the figure for n = " << int{window.Model.EdgeCount}
                << " and pen colour " << int{window.Pen.PenColorIndex} << " (row " << y
                << " differs)";
        return {finding.str()};
    }
    return {};
}

}  // namespace orvandel
