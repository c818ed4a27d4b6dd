// The statistics panel as shapes.
#pragma once

#include <vector>

#include "platform/files/vector_picture.h"
#include "render/statistics_panel.h"

namespace orvandel {

// A panel as shapes and text over the picture: the white box with its black
// frame two pixels wide, each row's label and its value ending at the value
// column, as the drawing area shows them.
void AddVectorPanel(VectorPicture& picture, const Panel& panel);

// The statistics panel of those rows.
void AddVectorStatisticsPanel(VectorPicture& picture, const std::vector<StatisticsRow>& rows);

}  // namespace orvandel
