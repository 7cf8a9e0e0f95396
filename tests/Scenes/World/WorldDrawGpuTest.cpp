// The draw parity check on the GPU renderer: a frame whose world draw runs
// a check reaches the screen exactly as a frame without one, the checking
// passes going only to their logs.

#include <gtest/gtest.h>

#include "../../Render/Renderer/GpuRendererFixture.h"
#include "SampleWorldScene.h"
#include "Scenes/World/WorldDraw.h"

namespace vaar::test {
namespace {

class WorldDrawGpuTest : public GpuRendererFixture {
protected:
    void SetUp() override
    {
        GpuRendererFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_scene.Build();
    }

    void TearDown() override
    {
        if (!IsSkipped())
            m_scene.Clear();
        GpuRendererFixture::TearDown();
    }

    /// One frame of the world seen from above over 640 x 480 world units
    /// around the scene's centre; its statistics go to `stats`.
    FramePixels DrawWorld(FrameStats& stats)
    {
        constexpr float sx = 2.0f / 640.0f;
        constexpr float sy = 2.0f / 480.0f;
        const float projection[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, -1.0f / 4000.0f, 0,
                                      -12750.0f * sx, -12800.0f * sy, 0.5f, 1};
        const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        FramePixels pixels = Frame([&](IVaarRenderer& renderer) {
            renderer.SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            renderer.SetMatrixMode(5889);
            renderer.LoadMatrix(projection);
            renderer.SetMatrixMode(5888);
            renderer.LoadMatrix(identity);
            Render::Drawing::ResetLegacyState();
            BeginSpriteDraws();
            BeginObjectDraws();
            CullWorld();
            std::uint8_t stage = 0;
            RenderGameWorld(stage, kWidth, kHeight);
        });
        stats = GetRenderer().GetFrameStats();
        return pixels;
    }

    SampleWorldScene m_scene;
};

TEST_F(WorldDrawGpuTest, AFrameWithACheckIsDrawnOnce)
{
    FrameStats plainStats;
    const FramePixels plain = DrawWorld(plainStats);
    ASSERT_GT(plainStats.drawCalls, 0u);

    for (const bool later : {true, false}) {
        Render::Drawing::RequestDrawParity(later);
        FrameStats checkedStats;
        const FramePixels checked = DrawWorld(checkedStats);
        EXPECT_TRUE(Render::Drawing::LastDrawParityReport().valid);
        EXPECT_EQ(checkedStats.drawCalls, plainStats.drawCalls) << "later " << later;
        EXPECT_EQ(checked.width, plain.width);
        EXPECT_TRUE(checked.rgb == plain.rgb) << "later " << later;
    }
}

}  // namespace
}  // namespace vaar::test
