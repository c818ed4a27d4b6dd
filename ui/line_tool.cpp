#include "ui/line_tool.h"

namespace orvandel {

std::uint8_t VertexAtMouse(const PolygonModel&, const PointerState&) { return 0; }
TRect VertexBox(const PolygonModel&, int) { return {}; }
void HighlightVertex(Scene&, int) {}
void ClearVertexHighlight(Scene&, int) {}
void LineTool(Scene&, PointerState&, LineToolState&, ToolAction, bool) {}

}  // namespace orvandel
