// The world scene on the GPU: after the join answer the scene's own update
// and draw put the sample world's terrain and objects on the screen.

#include <gtest/gtest.h>

#include <cwchar>

#include "../../Render/Renderer/GpuRendererFixture.h"
#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Shell/WindowState.h"
#include "Engine/Object/CharacterTable.h"
#include "Network/Protocol/ProtocolState.h"
#include "SampleWorldScene.h"
#include "Scenes/Cameras/CameraManager.h"
#include "Scenes/SceneServices.h"
#include "Scenes/World/WorldScene.h"

namespace vaar::test {
namespace {

class WorldSceneGpuTest : public GpuRendererFixture {
protected:
    void SetUp() override
    {
        GpuRendererFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_scene.Build();
        Engine::Object::ResetCharactersForTests();
        Hero->Object.Live = true;
        Hero->Object.Position[0] = 12750.0f;
        Hero->Object.Position[1] = 12800.0f;
        Hero->PositionX = 127;
        Hero->PositionY = 128;
        g_sceneInit.fill(false);
        *SelectedHero = 0;
        LoadingWorld = 0;
        WindowWidth = kWidth;
        WindowHeight = kHeight;
        GetWorldSceneServices() = {};
        FrameProfiler::ResetForTests();
        CameraManager::Instance().Initialize();
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            CameraManager::Instance().Shutdown();
            g_sceneInit.fill(false);
            CurrentProtocolState = 0;
            Engine::Object::ResetCharactersForTests();
            FrameProfiler::ResetForTests();
            m_scene.Clear();
        }
        GpuRendererFixture::TearDown();
    }

    SampleWorldScene m_scene;
};

TEST_F(WorldSceneGpuTest, AfterTheJoinAnswerTheWorldIsOnTheScreen)
{
    const FramePixels waiting = Frame([](IVaarRenderer& renderer) {
        renderer.SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        MoveMainScene();
        EXPECT_FALSE(RenderMainScene());
    });
    EXPECT_EQ(CurrentProtocolState, 60);

    CurrentProtocolState = 61;
    FrameProfiler::g_TimingForLog = true;
    FramePixels pixels;
    for (int frame = 0; frame < 3; ++frame) {
        pixels = Frame([](IVaarRenderer& renderer) {
            renderer.SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            MoveMainScene();
            BeginObjectDraws();  // as the scene frame does before the draw
            EXPECT_TRUE(RenderMainScene());
        });
        FrameProfiler::PublishFrame();
    }
    FrameProfiler::g_TimingForLog = false;
    EXPECT_GT(GetRenderer().GetFrameStats().drawCalls, 0u);
    ASSERT_EQ(pixels.width, kWidth);
    int lit = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Rgb pixel = PixelAt(pixels, x, y);
            lit += pixel[0] + pixel[1] + pixel[2] > 30 ? 1 : 0;
        }
    EXPECT_GT(lit, kWidth * kHeight / 4) << "terrain and objects cover the screen";
    for (const FrameProfiler::Pass pass :
         {FrameProfiler::Pass::Terrain, FrameProfiler::Pass::Objects, FrameProfiler::Pass::UI}) {
        EXPECT_GT(FrameProfiler::g_completedMilliseconds[static_cast<std::size_t>(pass)], 0.0f)
            << FrameProfiler::kPassNames[static_cast<std::size_t>(pass)];
    }
}

}  // namespace
}  // namespace vaar::test
