// What BasePicture must hold after every event of a random run, kept away
// from the window.
#pragma once

#include <string>
#include <vector>

#include "render/committed_lines.h"
#include "render/headless_scene.h"
#include "ui/main_window.h"

namespace orvandel {

// Keeps, away from the window, what BasePicture must hold: the figure for
// the window's n and pen as last redrawn, its regions filled while
// "regions" is checked, and the lines committed since.
// After every event BasePicture must equal it, pixel for pixel: a rubber
// band, a mark, the lens or a marker that reached it would show here.
class BasePictureWatch {
public:
    explicit BasePictureWatch(TForm1& form);

    // Called before each event.
    void Before();

    struct Event {
        bool FigureRedrawn = false;
        // Keys end a drag only by dropping it; only a release commits a line.
        bool FromKeyboard = false;
        // The key that undoes the last committed line, or one that redoes it.
        bool Undo = false;
        bool Redo = false;
    };
    std::vector<std::string> Check(const Event& event);

    // The undo and redo keys that took effect so far.
    int LinesUndone() const { return linesUndone_; }
    int LinesRedone() const { return linesRedone_; }

private:
    bool LineDrag() const;
    // The figure as last redrawn and the remaining lines, drawn afresh.
    void DrawExpectedAfresh();

    TForm1& form_;
    HeadlessScene expected_;
    PenState figurePen_;
    std::vector<CommittedLine> lines_;
    std::vector<CommittedLine> undone_;
    bool lineDragBefore_ = false;
    bool historyKeysActive_ = false;
    int linesUndone_ = 0;
    int linesRedone_ = 0;
};

}  // namespace orvandel
