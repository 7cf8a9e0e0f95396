#pragma once
// A recording renderer, an identity camera view, a clean legacy cache and
// an effect drawer that keeps the quads it is handed.

#include <vector>

#include <gtest/gtest.h>

#include "Render/Drawing/LegacyCalls.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Effects/EffectDrawer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/RendererTypes.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Scenes/Cameras/CameraState.h"
#include "Support/RecordingRenderer.h"

namespace vaar::test {

class QuadCapture final : public Render::EffectDrawing::EffectDrawer {
public:
    struct Quads {
        std::vector<vaar::Vertex3D> vertices;
        std::uint32_t texture;
        bool triangles;
    };
    void SetState(const Render::EffectDrawing::EffectState&) override {}
    void DrawSprite(const Render::EffectDrawing::SpriteDraw&) override {}
    void DrawQuads(const Render::EffectDrawing::QuadsDraw& quads) override
    {
        captured.push_back({{quads.vertices, quads.vertices + quads.vertexCount}, quads.texture, quads.triangles});
    }
    void DrawDecal(const Render::EffectDrawing::DecalDraw&) override {}
    void DrawCircle(const Render::EffectDrawing::CircleDraw&) override {}
    void DrawPlane(const Render::EffectDrawing::PlaneDraw&) override {}

    std::vector<Quads> captured;
};

class EffectsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        vaar::SetRendererOverride(&renderer);
    }
    void TearDown() override
    {
        vaar::SetRendererOverride(nullptr);
        Render::EffectDrawing::SetEffectDrawer(nullptr);
        Bitmaps.UnloadAllImages();
        Reset();
    }
    static void Reset()
    {
        g_Camera.Reset();
        for (int row = 0; row < 3; ++row)
            g_Camera.viewMatrix[row][row] = 1.0f;
        Render::Drawing::ResetLegacyStateCacheForTests();
        Render::Drawing::ResetLegacyViewForTests();
        Render::Drawing::SetLegacyCallRecorder(nullptr);
    }

    RecordingRenderer renderer;
};

}  // namespace vaar::test
