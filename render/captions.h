// The texts of the edge-count and angle labels, apart from the labels so that
// the command line and the tests word them alike.
#pragma once

#include <string>

#include "geometry/polygon_model.h"

namespace orvandel {

// n as the edge-count label shows it.
std::string EdgeCountCaption(const PolygonModel& model);

// The central angle 360/n in degrees as the angle label shows it: at most
// two decimals, no trailing zeros, the locale's decimal separator.
std::string AngleCaption(const PolygonModel& model);

}  // namespace orvandel
