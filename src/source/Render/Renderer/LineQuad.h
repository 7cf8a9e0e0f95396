#pragma once
// How a world line segment becomes a quad one unit wide: the rule that
// RenderLines draws by, shared by every renderer back end.

#include <array>

#include "Render/Renderer/RendererTypes.h"

namespace vaar {

/// The quad of segment a-b: a + V, a - V, b - V, b + V, where V is half a
/// unit across the segment (taken against the y axis unless the segment runs
/// mostly along it). Each corner keeps the other attributes of its end point.
/// False, leaving `quad` alone, for a segment or side vector shorter than
/// 0.000001.
[[nodiscard]] bool BuildLineQuad(const Vertex3D& a, const Vertex3D& b, std::array<Vertex3D, 4>& quad);

}  // namespace vaar
