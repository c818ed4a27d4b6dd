#include "base_picture_watch.h"

#include <cstring>
#include <sstream>

#include "render/figure.h"

namespace orvandel {

BasePictureWatch::BasePictureWatch(TForm1& form) : form_(form) {}

bool BasePictureWatch::LineDrag() const { return form_.Pointer().Dragging && !form_.Lens().MagnifierOn; }

void BasePictureWatch::Before() { lineDragBefore_ = LineDrag(); }

// A release commits the line between the ends the tool holds, in the pen of
// the moment, when a move had set the end.
std::vector<std::string> BasePictureWatch::Check(const Event& event) {
    Scene& expected = *expected_.State;
    const Scene& window = form_.State();
    if (event.FigureRedrawn) {
        SetEdgeCount(expected.Model, window.Model.EdgeCount);
        expected.Pen = window.Pen;
        DrawFigure(expected);
        committed_ = 0;
    }
    const LineToolState& line = form_.Line();
    if (lineDragBefore_ && !LineDrag() && !event.FromKeyboard && line.EndSet) {
        DrawSegment(expected.Pictures.BasePicture.Canvas(), PenColor(window.Pen), line.LineStartX,
                    line.LineStartY, line.LineEndX, line.LineEndY, window.Pen.PenWidthChoice);
        ++committed_;
    }
    const QImage& want = expected.Pictures.BasePicture.Image();
    const QImage& base = window.Pictures.BasePicture.Image();
    if (base == want) return {};
    const auto rowBytes = static_cast<std::size_t>(want.width()) * 4;
    int row = 0;
    while (row < want.height() &&
           std::memcmp(base.constScanLine(row), want.constScanLine(row), rowBytes) == 0) {
        ++row;
    }
    std::ostringstream finding;
    finding << "BasePicture is not the figure for n = " << int{expected.Model.EdgeCount}
            << " and pen colour " << int{expected.Pen.PenColorIndex} << " with " << committed_
            << " committed line(s) (row " << row << " differs)";
    return {finding.str()};
}

}  // namespace orvandel
