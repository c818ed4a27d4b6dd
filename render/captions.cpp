// The captions of n and of the central angle.
#include "render/captions.h"

#include "platform/text/format.h"

namespace orvandel {

std::string EdgeCountCaption(const PolygonModel& model) { return IntToStr(model.EdgeCount); }

std::string AngleCaption(const PolygonModel& model) {
    return FormatFloat("0.##", 360.0L / static_cast<long double>(model.EdgeCount));
}

}  // namespace orvandel
