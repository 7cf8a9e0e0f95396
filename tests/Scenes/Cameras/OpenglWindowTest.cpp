#include "Scenes/Cameras/OpenglWindow.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Platform/LocalSettings.h"
#include "Core/Shell/SceneState.h"
#include "Core/Shell/WindowState.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Renderer/RendererAccess.h"
#include "Scenes/Cameras/CameraState.h"
#include "Scenes/Cameras/CameraWorld.h"
#include "Support/RecordingRenderer.h"

namespace {

using Strings = std::vector<std::string>;

class OpenglWindowTest : public vaar::test::CameraWorldTest {
protected:
    void SetUp() override
    {
        vaar::test::CameraWorldTest::SetUp();
        Render::Drawing::ResetLegacyStateCacheForTests();
        vaar::SetRendererOverride(&m_renderer);
    }
    void TearDown() override
    {
        vaar::SetRendererOverride(nullptr);
        vaar::graphics::MutableGraphicsSettings() = vaar::graphics::GraphicsSettings{};
        Render::Drawing::ResetLegacyStateCacheForTests();
        vaar::test::CameraWorldTest::TearDown();
    }

    vaar::test::RecordingRenderer m_renderer;
};

TEST_F(OpenglWindowTest, ATargetIsSetUpForOpaqueDepthTestedDrawing)
{
    FogEnable = false;
    AlphaBlendType = 3;
    BeginOpenglForTarget(800, 600);
    EXPECT_EQ(m_renderer.calls,
              (Strings{"SetMatrixMode 5889", "PushMatrix", "SetMatrixMode 5888", "PushMatrix", "SetMatrixMode 5889",
                       "LoadIdentity", "MultMatrix", "SetMatrixMode 5888", "LoadMatrix", "SetAlphaTest 0",
                       "SetTexture2D 1", "SetDepthTest 1", "SetCullFace 1", "SetDepthMask 1", "SetDepthFunc 515",
                       "SetAlphaFunc 516 0.250000", "SetFogEnabled 0"}));
    EXPECT_FALSE(AlphaTestEnable);
    EXPECT_TRUE(TextureEnable && DepthTestEnable && CullFaceEnable && DepthMaskEnable);
    EXPECT_EQ(AlphaBlendType, 3);

    m_renderer.Clear();
    EndOpengl();
    EXPECT_EQ(m_renderer.calls, (Strings{"SetMatrixMode 5888", "PopMatrix", "SetMatrixMode 5889", "PopMatrix"}));
}

TEST_F(OpenglWindowTest, FogStartsCloserWithoutTheLongDrawDistance)
{
    FogEnable = true;
    g_Camera.farPlane = 3000.0f;
    SceneFlag = 5;
    vaar::graphics::MutableGraphicsSettings().LongDrawDistance = false;
    BeginOpenglForTarget(100, 100);
    ASSERT_EQ(m_renderer.fogs.size(), 1u);
    const vaar::FogParams& fog = m_renderer.fogs[0];
    EXPECT_EQ(fog.mode, 9729);
    EXPECT_FLOAT_EQ(fog.start, 1800.0f);
    EXPECT_FLOAT_EQ(fog.end, 2250.0f);
    EXPECT_FLOAT_EQ(fog.density, 0.0004f);
    EXPECT_FLOAT_EQ(fog.color[0], 30.0f / 256.0f);

    // Outside the world scene the long draw distance always counts.
    SceneFlag = 2;
    BeginOpenglForTarget(100, 100);
    EXPECT_FLOAT_EQ(m_renderer.fogs.at(1).start, 3000.0f);
}

TEST_F(OpenglWindowTest, AnEmptyRectangleBecomesOnePixel)
{
    BeginOpenglPhysical(10, 20, 0, -5);
    EXPECT_EQ(m_renderer.CallsStartingWith("SetViewport"), (Strings{"SetViewport 10 20 1 1"}));
    EXPECT_EQ(m_renderer.CallsStartingWith("SetScissor"), (Strings{"SetScissor 10 20 1 1"}));
    EXPECT_EQ(OpenglWindowX, 10);
    EXPECT_EQ(OpenglWindowY, 20);
    ASSERT_EQ(m_renderer.multiplied.size(), 1u);
    // A 1 x 1 target: aspect 1.
    EXPECT_FLOAT_EQ(m_renderer.multiplied[0][0], m_renderer.multiplied[0][5]);
}

TEST_F(OpenglWindowTest, LegacyRectanglesAreConvertedToPixels)
{
    BeginOpengl(0, 0, 640, 480);
    EXPECT_EQ(m_renderer.CallsStartingWith("SetViewport"), (Strings{"SetViewport 0 0 1024 768"}));
    m_renderer.Clear();
    BeginOpengl(10, 10, 100, 100);
    EXPECT_EQ(m_renderer.CallsStartingWith("SetViewport"), (Strings{"SetViewport 16 16 160 160"}));
}

TEST_F(OpenglWindowTest, ThePerspectiveStoresTheMouseRayInputs)
{
    OpenglWindowWidth = 1025;
    OpenglWindowHeight = 768;
    OpenglWindowX = 100;
    OpenglWindowY = 50;
    gluPerspective2(90.0f, 2.0f, 10.0f, 1000.0f);
    EXPECT_EQ(m_renderer.multiplied.size(), 1u);
    EXPECT_EQ(g_Camera.centerX, 100 + 512);
    EXPECT_EQ(g_Camera.centerY, 50 + 384);
    EXPECT_EQ(g_Camera.flippedCenterY, 768 - (50 + 384));
    EXPECT_NEAR(g_Camera.pixelSlopeX, 1.0f / 512.0f * 2.0f, 1e-7f);
    EXPECT_NEAR(g_Camera.pixelSlopeY, 1.0f / 384.0f, 1e-7f);
}

TEST_F(OpenglWindowTest, OneSavedCameraIsRestored)
{
    g_Camera.viewMatrix[1][3] = 5.0f;
    g_Camera.centerX = 7;
    MousePosition[2] = 9.0f;
    SaveCameraPerspective();
    g_Camera.viewMatrix[1][3] = -1.0f;
    g_Camera.centerX = -1;
    g_Camera.position[0] = 33.0f;
    MousePosition[2] = -1.0f;
    RestoreCameraPerspective();
    EXPECT_FLOAT_EQ(g_Camera.viewMatrix[1][3], 5.0f);
    EXPECT_EQ(g_Camera.centerX, 7);
    EXPECT_FLOAT_EQ(MousePosition[2], 9.0f);
    EXPECT_FLOAT_EQ(g_Camera.position[0], 33.0f);  // not part of the saved view
}

TEST_F(OpenglWindowTest, UpdateCameraViewTakesLegacyUnits)
{
    UpdateCameraView(0, 0, 640, 480);
    EXPECT_EQ(g_Camera.centerX, 512);
    EXPECT_EQ(g_Camera.centerY, 384);
}

}  // namespace
