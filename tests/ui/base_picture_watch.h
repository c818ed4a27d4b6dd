#pragma once

#include <string>
#include <vector>

#include "render/headless_scene.h"
#include "ui/main_window.h"

namespace orvandel {

// Keeps, away from the window, what BasePicture must hold: the figure for
// the window's n and pen as last redrawn, and the lines committed since.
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
    };
    std::vector<std::string> Check(const Event& event);

private:
    bool LineDrag() const;

    TForm1& form_;
    HeadlessScene expected_;
    int committed_ = 0;
    bool lineDragBefore_ = false;
};

}  // namespace orvandel
