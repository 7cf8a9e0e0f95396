#pragma once
// A renderer that draws nothing: every operation the interface leaves to a
// back end does nothing and the others keep their defaults. Tests derive
// from it and override only what they watch.

#include <cstdint>
#include <span>

#include "Render/Renderer/IVaarRenderer.h"

namespace vaar::test {

class NullRenderer : public vaar::IVaarRenderer {
public:
    void RenderQuad2D(std::span<const vaar::Vertex2D>, std::uint32_t) override {}
    void RenderTriangles(std::span<const vaar::Vertex3D>, std::uint32_t) override {}
    void RenderQuad3D(std::span<const vaar::Vertex3D>, std::uint32_t) override {}
    void RenderQuadStrip(std::span<const vaar::Vertex3D>, std::uint32_t) override {}
    void SetBlendMode(vaar::BlendMode) override {}
    void DisableBlend() override {}
    void SetDepthTest(bool) override {}
    void SetFog(const vaar::FogParams&) override {}
    void BeginScene(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void EndScene() override {}
    void Begin2DPass() override {}
    void End2DPass() override {}
    void ClearScreen() override {}
    void RenderLines(std::span<const vaar::Vertex3D>, std::uint32_t) override {}
};

}  // namespace vaar::test
