#include "Render/Renderer/IVaarRenderer.h"

#include <vector>

namespace vaar {

void IVaarRenderer::RenderIndexedTriangles(std::span<const Vertex3D> vertices,
                                           std::span<const std::uint16_t> indices,
                                           std::uint32_t textureId)
{
    // Kept per thread and never shrunk: indexed meshes are drawn every frame
    // and would otherwise allocate each time.
    thread_local std::vector<Vertex3D> expanded;
    if (expanded.size() < indices.size())
        expanded.resize(indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // An index past the vertices would read foreign memory; such a mesh
        // is broken as a whole, so none of it is drawn.
        if (indices[i] >= vertices.size())
            return;
        expanded[i] = vertices[indices[i]];
    }
    RenderTriangles(std::span<const Vertex3D>(expanded.data(), indices.size()), textureId);
}

}  // namespace vaar
