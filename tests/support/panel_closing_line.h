// The panel's closing line, which the pictures of the command line leave out.
#pragma once

#include "base/rect.h"
#include "render/statistics_panel.h"

namespace orvandel {

// Where the window's statistics panel says how to close it, inside the frame.
inline constexpr TRect kClosingLine = {kStatisticsPanel.Left + 2, kClosingLineY, kStatisticsPanel.Right - 2,
                                       kStatisticsPanel.Bottom - 2};

}  // namespace orvandel
