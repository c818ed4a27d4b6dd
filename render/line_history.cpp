// Committing, undoing and redoing lines, BasePicture drawn again from its
// contents.
#include "render/line_history.h"

#include "render/figure.h"

namespace orvandel {
namespace {

TRect DrawCommittedLine(TBitmap& picture, const CommittedLine& line) {
    return DrawSegment(picture.Canvas(), line.Colour, line.X1, line.Y1, line.X2, line.Y2, line.Width);
}

// Moves the newest line of one list onto the other; nothing when it is empty.
std::optional<CommittedLine> MoveNewest(std::vector<CommittedLine>& from, std::vector<CommittedLine>& to) {
    if (from.empty()) return std::nullopt;
    to.push_back(from.back());
    from.pop_back();
    return to.back();
}

}  // namespace

void PaintBaseContents(Scene& scene) {
    const BaseContents& base = scene.Base;
    TBitmap& picture = scene.Pictures.BasePicture;
    PaintFigure(picture, scene.Model, base.ChordColour,
                base.Regions ? &scene.RegionMaps.For(scene.Model.EdgeCount) : nullptr);
    for (const CommittedLine& line : base.Lines) DrawCommittedLine(picture, line);
}

TRect CommitLine(Scene& scene, const CommittedLine& line) {
    scene.Base.Lines.push_back(line);
    scene.Base.Undone.clear();
    return DrawCommittedLine(scene.Pictures.BasePicture, line);
}

// Later lines may cover parts of the one undone, and it covered parts of
// the figure and of earlier lines, so the picture is drawn again from the
// figure on. Only pixels the undone line painted can come out different,
// and they all lie in its box.
std::optional<TRect> UndoLine(Scene& scene) {
    BaseContents& base = scene.Base;
    const std::optional<CommittedLine> undone = MoveNewest(base.Lines, base.Undone);
    if (!undone) return std::nullopt;
    PaintBaseContents(scene);
    return LineBounds(undone->X1, undone->Y1, undone->X2, undone->Y2);
}

std::optional<TRect> RedoLine(Scene& scene) {
    BaseContents& base = scene.Base;
    const std::optional<CommittedLine> redone = MoveNewest(base.Undone, base.Lines);
    if (!redone) return std::nullopt;
    return DrawCommittedLine(scene.Pictures.BasePicture, *redone);
}

}  // namespace orvandel
