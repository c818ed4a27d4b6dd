// The watch's record of what BasePicture holds, kept as the window's commands
// and lines change it.
#include "base_picture_watch.h"

#include <cstring>
#include <sstream>

#include "render/figure.h"

namespace orvandel {

BasePictureWatch::BasePictureWatch(TForm1& form) : form_(form) {}

bool BasePictureWatch::LineDrag() const { return form_.Pointer().Dragging && !form_.Lens().MagnifierOn; }

void BasePictureWatch::Before() {
    lineDragBefore_ = LineDrag();
    historyKeysActive_ = !form_.MouseHeld();
}

void BasePictureWatch::DrawExpectedAfresh() {
    Scene& expected = *expected_.State;
    expected.Pen = figurePen_;
    DrawFigure(expected);
    for (const CommittedLine& line : lines_) {
        DrawSegment(expected.Pictures.BasePicture.Canvas(), line.Colour, line.X1, line.Y1, line.X2, line.Y2,
                    line.Width);
    }
}

// A release commits the line between the ends the tool holds, in the pen of
// the moment, when a move had set the end. Undo takes the newest line away
// and redo brings back the one undone last, unless the mouse is held; a new
// line leaves nothing to redo. The window's list of lines is these lines.
std::vector<std::string> BasePictureWatch::Check(const Event& event) {
    Scene& expected = *expected_.State;
    const Scene& window = form_.State();
    const bool regionsChecked = form_.CheckBox3->isChecked();
    if (event.FigureRedrawn) {
        SetEdgeCount(expected.Model, window.Model.EdgeCount);
        figurePen_ = window.Pen;
        expected.Base.Regions = regionsChecked;
        lines_.clear();
        undone_.clear();
        DrawExpectedAfresh();
    }
    // Checking or unchecking "regions" draws the figure again under the lines.
    if (regionsChecked != expected.Base.Regions) {
        expected.Base.Regions = regionsChecked;
        DrawExpectedAfresh();
    }
    const LineToolState& line = form_.Line();
    if (lineDragBefore_ && !LineDrag() && !event.FromKeyboard && line.EndSet) {
        lines_.push_back({line.LineStartX, line.LineStartY, line.LineEndX, line.LineEndY, PenColor(window.Pen),
                          window.Pen.PenWidthChoice});
        undone_.clear();
        DrawExpectedAfresh();
    }
    if (historyKeysActive_ && event.Undo && !lines_.empty()) {
        undone_.push_back(lines_.back());
        lines_.pop_back();
        ++linesUndone_;
        DrawExpectedAfresh();
    }
    if (historyKeysActive_ && event.Redo && !undone_.empty()) {
        lines_.push_back(undone_.back());
        undone_.pop_back();
        ++linesRedone_;
        DrawExpectedAfresh();
    }
    const int committed = static_cast<int>(lines_.size());
    std::vector<std::string> findings;
    if (window.Base.Lines != lines_) {
        findings.push_back("the window lists " + std::to_string(window.Base.Lines.size()) +
                           " committed line(s), not the " + std::to_string(committed) + " drawn");
    }
    const QImage& want = expected.Pictures.BasePicture.Image();
    const QImage& base = window.Pictures.BasePicture.Image();
    if (base == want) return findings;
    const auto rowBytes = static_cast<std::size_t>(want.width()) * 4;
    int row = 0;
    while (row < want.height() &&
           std::memcmp(base.constScanLine(row), want.constScanLine(row), rowBytes) == 0) {
        ++row;
    }
    std::ostringstream finding;
    finding << "BasePicture is not the figure for n = " << int{expected.Model.EdgeCount}
            << " and pen colour " << int{figurePen_.PenColorIndex} << (expected.Base.Regions ? ", regions filled," : "")
            << " with " << committed
            << " committed line(s) (row " << row << " differs)";
    findings.push_back(finding.str());
    return findings;
}

}  // namespace orvandel
