#pragma once

#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "render/scene.h"
#include "ui/main_window.h"

namespace orvandel {

// The figure drawn afresh, away from the window, for the window's n and pen.
// Right after the window redraws its figure, BasePicture must equal it: a
// stale vertex table, n or pen colour would show here.
class ReferenceFigure {
public:
    ReferenceFigure();

    // Findings when BasePicture is not the figure for the window's state.
    std::vector<std::string> Check(TForm1& form);

private:
    TBitmap area_;
    Scene scene_;
};

}  // namespace orvandel
