// The window's side of the point under the pointer: the hover follows the
// drawing area's moves, and what a highlight wiped comes back.
#include <QCursor>
#include <QToolTip>

#include "render/vertex_marks.h"
#include "ui/main_window.h"

namespace orvandel {

void TForm1::HoverPoint(int x, int y) {
    const AreaOverlays shown = scene_->Pictures.OnArea;
    RedrawAfterHover(shown, pointHover_.Update(x, y));
    ShowPointText();
}

void TForm1::LeavePoint() {
    const AreaOverlays shown = scene_->Pictures.OnArea;
    RedrawAfterHover(shown, pointHover_.Leave());
    ShowPointText();
}

// The highlight's box was drawn or restored over the mark of the vertex
// under the pointer and over the panel; both are drawn again, the panel
// over the highlight, as the statistics button draws it.
void TForm1::RedrawAfterHover(const AreaOverlays& shownBefore, const std::optional<TRect>& changed) {
    if (!changed) return;
    if (line_.HoverVertex != 0 && !Intersection(*changed, VertexBox(scene_->Model, line_.HoverVertex)).IsEmpty()) {
        HighlightVertex(*scene_, line_.HoverVertex);
    }
    if (shownBefore.Statistics && !scene_->Pictures.OnArea.Statistics) BitBtn4Click();
}

// The tooltip comes when the pointer rests; one already up follows the
// pointer from point to point.
void TForm1::ShowPointText() {
    const QString& text = pointHover_.Text();
    if (PaintBox1->toolTip() == text) return;
    PaintBox1->setToolTip(text);
    if (!QToolTip::isVisible()) return;
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(QCursor::pos(), text, PaintBox1);
    }
}

}  // namespace orvandel
