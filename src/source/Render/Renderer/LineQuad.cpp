#include "Render/Renderer/LineQuad.h"

#include <cmath>

namespace vaar {

bool BuildLineQuad(const Vertex3D& a, const Vertex3D& b, std::array<Vertex3D, 4>& quad)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float dz = b.z - a.z;
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(length >= 0.000001f))
        return false;
    const float nx = dx / length;
    const float ny = dy / length;
    const float nz = dz / length;
    float side[3] = {nz, 0.0f, -nx};
    if (std::fabs(ny) >= 0.9f) {
        side[0] = 0.0f;
        side[1] = -nz;
        side[2] = ny;
    }
    const float sideLength = std::sqrt(side[0] * side[0] + side[1] * side[1] + side[2] * side[2]);
    if (!(sideLength >= 0.000001f))
        return false;
    for (float& component : side)
        component *= 0.5f / sideLength;
    quad = {a, a, b, b};
    const float signs[4] = {1.0f, -1.0f, -1.0f, 1.0f};
    for (int k = 0; k < 4; ++k) {
        quad[k].x += signs[k] * side[0];
        quad[k].y += signs[k] * side[1];
        quad[k].z += signs[k] * side[2];
    }
    return true;
}

}  // namespace vaar
