#pragma once
// A renderer that provides only the core operations and keeps every default;
// it remembers the triangle lists handed to it.

#include <cstdint>
#include <vector>

#include "Render/Renderer/IVaarRenderer.h"

namespace vaar::test {

class MinimalRenderer : public IVaarRenderer {
public:
    struct TrianglesCall {
        std::vector<Vertex3D> vertices;
        std::uint32_t textureId;
    };
    std::vector<TrianglesCall> triangles;
    int quads2D = 0;

    void RenderQuad2D(std::span<const Vertex2D>, std::uint32_t) override { ++quads2D; }
    void RenderTriangles(std::span<const Vertex3D> vertices, std::uint32_t textureId) override
    {
        triangles.push_back({std::vector<Vertex3D>(vertices.begin(), vertices.end()), textureId});
    }
    void RenderQuad3D(std::span<const Vertex3D>, std::uint32_t) override {}
    void RenderQuadStrip(std::span<const Vertex3D>, std::uint32_t) override {}
    void SetBlendMode(BlendMode) override {}
    void DisableBlend() override {}
    void SetDepthTest(bool) override {}
    void SetFog(const FogParams&) override {}
    void BeginScene(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void EndScene() override {}
    void Begin2DPass() override {}
    void End2DPass() override {}
    void ClearScreen() override {}
    void RenderLines(std::span<const Vertex3D>, std::uint32_t) override {}
};

}  // namespace vaar::test
