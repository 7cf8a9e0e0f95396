#include "Render/Drawing/LegacyView.h"

#include <gtest/gtest.h>

#include "Core/Platform/LocalSettings.h"
#include "Core/Shell/SceneState.h"
#include "DrawingFixture.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "UI/Scaling/Transform.h"

namespace {

class LegacyViewTest : public vaar::test::DrawingFixture {
protected:
    void TearDown() override
    {
        SceneFlag = 0;
        vaar::graphics::MutableGraphicsSettings() = vaar::graphics::GraphicsSettings{};
        DrawingFixture::TearDown();
    }
};

/// Keeps every default, as a renderer without vertical sync control does.
class DefaultsRenderer final : public vaar::IVaarRenderer {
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

TEST_F(LegacyViewTest, PositionsTakeRatesAndOffsetsSizesOnlyRates)
{
    UI::Scaling::SetActiveTransform({2.0f, 3.0f, 10.0f, 20.0f, 1.0f});
    EXPECT_FLOAT_EQ(ConvertX(5.0f), 10.0f);
    EXPECT_FLOAT_EQ(ConvertY(5.0f), 15.0f);
    EXPECT_FLOAT_EQ(ConvertPositionX(5.0f), 20.0f);
    EXPECT_FLOAT_EQ(ConvertPositionY(5.0f), 35.0f);
}

TEST_F(LegacyViewTest, TheLegacyScreenCoversTheWindow)
{
    EXPECT_FLOAT_EQ(ConvertPositionX(640.0f), 1024.0f);
    EXPECT_FLOAT_EQ(ConvertPositionY(480.0f), 768.0f);
}

TEST_F(LegacyViewTest, AFailedSwitchOffLeavesVSyncTakenToBeOn)
{
    EXPECT_FALSE(IsVSyncAvailable());
    InitVSync();
    EXPECT_TRUE(IsVSyncAvailable());
    EXPECT_TRUE(CanDisableVSync());
    EnableVSync();
    EXPECT_TRUE(IsVSyncEnabled());
    renderer.vsyncResult = false;
    DisableVSync();
    EXPECT_TRUE(IsVSyncEnabled());
    renderer.vsyncResult = true;
    DisableVSync();
    EXPECT_FALSE(IsVSyncEnabled());

    DefaultsRenderer defaults;
    vaar::SetRendererOverride(&defaults);
    DisableVSync();
    EXPECT_TRUE(IsVSyncEnabled());
    EnableVSync();
    EXPECT_FALSE(IsVSyncEnabled());
}

TEST_F(LegacyViewTest, OnlyTheWorldSceneDrawsWithTheCurrentSettings)
{
    vaar::graphics::MutableGraphicsSettings().LongDrawDistance = false;
    EXPECT_TRUE(WorldGraphicsSettings().LongDrawDistance);
    SceneFlag = 5;
    EXPECT_FALSE(WorldGraphicsSettings().LongDrawDistance);
}

}  // namespace
