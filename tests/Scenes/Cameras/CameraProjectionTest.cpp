#include "Scenes/Cameras/CameraProjection.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Render/Renderer/IVaarRenderer.h"
#include "Support/NullRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Scenes/Cameras/CameraWorld.h"

namespace {

// Keeps the matrix calls and answers depth reads with a set value.
class MatrixRenderer final : public vaar::test::NullRenderer {
public:

    void SetMatrixMode(std::int32_t mode) override { modes.push_back(mode); }
    void LoadMatrix(const float* matrix) override { loaded.assign(matrix, matrix + 16); }
    void MultMatrix(const float* matrix) override { multiplied.assign(matrix, matrix + 16); }
    void GetMatrix(std::int32_t, float* out) override
    {
        for (int i = 0; i < 16; ++i)
            out[i] = static_cast<float>(i);
    }
    void ReadPixels(std::int32_t, std::int32_t, std::int32_t, std::int32_t, void* out) override
    {
        ++depthReads;
        *static_cast<float*>(out) = depth;
    }

    std::vector<std::int32_t> modes;
    std::vector<float> loaded;
    std::vector<float> multiplied;
    int depthReads = 0;
    float depth = 1.0f;
};

class CameraProjectionTest : public vaar::test::CameraWorldTest {
protected:
    void SetUp() override
    {
        vaar::test::CameraWorldTest::SetUp();
        vaar::SetRendererOverride(&m_renderer);
    }
    void TearDown() override
    {
        vaar::SetRendererOverride(nullptr);
        vaar::test::CameraWorldTest::TearDown();
    }

    // An eye at (0, 0, 0) looking down -z (no rotation), 90 degrees tall.
    static CameraState StraightView(int width, int height)
    {
        CameraState state;
        state.fieldOfView = 90.0f;
        CameraProjection::UpdateView(state, 0, 0, width, height);
        return state;
    }

    MatrixRenderer m_renderer;
};

TEST_F(CameraProjectionTest, ResetGivesTheDefaults)
{
    CameraState state;
    state.fieldOfView = 10.0f;
    state.distance = 3.0f;
    state.Reset();
    EXPECT_FLOAT_EQ(state.fieldOfView, 55.0f);
    EXPECT_FLOAT_EQ(state.nearPlane, 20.0f);
    EXPECT_FLOAT_EQ(state.farPlane, 2000.0f);
    EXPECT_FLOAT_EQ(state.distance, 1000.0f);
    EXPECT_FLOAT_EQ(state.targetDistance, 1000.0f);
    EXPECT_FALSE(state.topView);
}

TEST_F(CameraProjectionTest, AnOddViewportWidthCentresOnTheLowerHalf)
{
    CameraState state;
    CameraProjection::UpdateView(state, 10, 20, 801, 600);
    EXPECT_EQ(state.centerX, 410);
    EXPECT_EQ(state.centerY, 320);
    EXPECT_EQ(state.flippedCenterY, 768 - 320);
}

TEST_F(CameraProjectionTest, ATopViewIgnoresThePitch)
{
    CameraState tilted;
    tilted.angle[0] = -60.0f;
    tilted.angle[2] = 30.0f;
    tilted.topView = true;
    CameraState flat = tilted;
    flat.angle[0] = 0.0f;
    CameraProjection::UpdateView(tilted, 0, 0, 800, 600);
    CameraProjection::UpdateView(flat, 0, 0, 800, 600);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            EXPECT_FLOAT_EQ(tilted.viewMatrix[row][column], flat.viewMatrix[row][column]);
    }
}

TEST_F(CameraProjectionTest, TheViewMatrixMovesTheEyeToTheOrigin)
{
    CameraState state;
    state.position[0] = 100.0f;
    state.position[1] = -50.0f;
    state.position[2] = 300.0f;
    state.angle[0] = -48.5f;
    state.angle[2] = -45.0f;
    CameraProjection::UpdateView(state, 0, 0, 1024, 768);
    float view[3];
    int x = 0;
    int y = 0;
    CameraProjection::TransformPosition(state, state.position, view, x, y);
    EXPECT_NEAR(view[0], 0.0f, 1e-3f);
    float eye[3];
    CameraProjection::ScreenToWorldRay(state, 320, 240, eye, false);
    EXPECT_NEAR(MousePosition[0], 100.0f, 1e-2f);
    EXPECT_NEAR(MousePosition[1], -50.0f, 1e-2f);
    EXPECT_NEAR(MousePosition[2], 300.0f, 1e-2f);
}

TEST_F(CameraProjectionTest, WorldToScreenScalesToTheVirtualScreen)
{
    WindowWidth = 1280;
    WindowHeight = 960;
    const CameraState state = StraightView(1280, 960);
    const float ahead[3] = {0.0f, 0.0f, -100.0f};
    int x = 0;
    int y = 0;
    CameraProjection::WorldToScreen(state, ahead, x, y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
    // 50 units right at depth 100 with 90 degrees tall: 240 pixels right.
    const float right[3] = {50.0f, 0.0f, -100.0f};
    CameraProjection::WorldToScreen(state, right, x, y);
    EXPECT_NEAR(x, (640 + 240) / 2, 1) << "truncated after the division";
}

TEST_F(CameraProjectionTest, APointAtTheEyesDepthLandsOffScreen)
{
    const CameraState state = StraightView(1024, 768);
    const float beside[3] = {50.0f, 20.0f, 0.0f};
    int x = 0;
    int y = 0;
    CameraProjection::WorldToScreen(state, beside, x, y);
    EXPECT_LT(x, -10000);
    EXPECT_LT(y, -10000);
    float view[3];
    CameraProjection::TransformPosition(state, beside, view, x, y);
    EXPECT_LT(x, -10000);
    EXPECT_FALSE(CameraProjection::TestDepthBuffer(state, beside));
    EXPECT_EQ(m_renderer.depthReads, 0);
}

TEST_F(CameraProjectionTest, WindowPixelsRefusePointsAtOrBehindTheEye)
{
    const CameraState state = StraightView(1024, 768);
    float x = -7.0f;
    float y = -7.0f;
    const float behind[3] = {0.0f, 0.0f, 10.0f};
    EXPECT_FALSE(CameraProjection::WorldToWindowPixel(state, behind, x, y));
    EXPECT_FLOAT_EQ(x, -7.0f);
    const float ahead[3] = {0.0f, 0.0f, -10.0f};
    ASSERT_TRUE(CameraProjection::WorldToWindowPixel(state, ahead, x, y));
    EXPECT_FLOAT_EQ(x, 512.0f);
    EXPECT_FLOAT_EQ(y, 384.0f);
}

TEST_F(CameraProjectionTest, ARayWithoutTheFarPlaneEndsTwoThousandUnitsOut)
{
    CameraState state = StraightView(1024, 768);
    state.farPlane = 9000.0f;
    float end[3];
    CameraProjection::ScreenToWorldRay(state, 320, 240, end, false);
    EXPECT_NEAR(end[2], -2000.0f, 1e-2f);
    CameraProjection::ScreenToWorldRay(state, 320, 240, end, true);
    EXPECT_NEAR(end[2], -9000.0f, 1e-1f);
}

TEST_F(CameraProjectionTest, TheDepthTestReadsOnlyInsideTheViewport)
{
    const CameraState state = StraightView(1024, 768);
    // One pixel right of the viewport: a point at the edge of the view.
    OpenglWindowWidth = 512;
    const float edge[3] = {0.0f, 0.0f, -100.0f};  // pixel 512 with y up 384
    EXPECT_FALSE(CameraProjection::TestDepthBuffer(state, edge));
    EXPECT_EQ(m_renderer.depthReads, 0);

    OpenglWindowWidth = 1024;
    m_renderer.depth = 1.0f;
    EXPECT_TRUE(CameraProjection::TestDepthBuffer(state, edge));
    m_renderer.depth = 0.5f;
    EXPECT_FALSE(CameraProjection::TestDepthBuffer(state, edge));
    EXPECT_EQ(m_renderer.depthReads, 2);
}

TEST_F(CameraProjectionTest, ApplyViewLoadsTheProjectionThenTheView)
{
    CameraState state = StraightView(800, 600);
    state.position[2] = 100.0f;
    CameraProjection::UpdateView(state, 0, 0, 800, 600);
    CameraProjection::ApplyView(state, 800, 600);
    EXPECT_EQ(m_renderer.modes, (std::vector<std::int32_t>{5889, 5888}));
    ASSERT_EQ(m_renderer.multiplied.size(), 16u);
    EXPECT_NEAR(m_renderer.multiplied[5], 1.0f, 1e-5f);  // 90 degrees tall
    ASSERT_EQ(m_renderer.loaded.size(), 16u);
    EXPECT_FLOAT_EQ(m_renderer.loaded[14], -100.0f);  // the translation of the z row
    EXPECT_FLOAT_EQ(m_renderer.loaded[15], 1.0f);
}

TEST_F(CameraProjectionTest, TheModelViewMatrixComesBackAsRows)
{
    float matrix[4][4];
    CameraProjection::GetOpenGLMatrix(matrix);
    EXPECT_FLOAT_EQ(matrix[0][1], 4.0f);
    EXPECT_FLOAT_EQ(matrix[1][0], 1.0f);
    EXPECT_FLOAT_EQ(matrix[3][2], 11.0f);
}

TEST_F(CameraProjectionTest, TheWorldAspectFollowsTheWindow)
{
    WindowWidth = 1600;
    WindowHeight = 800;
    EXPECT_FLOAT_EQ(CameraProjection::WorldAspectRatio(), 2.0f);
    SceneFlag = 5;
    EXPECT_FLOAT_EQ(CameraProjection::WorldAspectRatio(), 2.0f);
    WindowHeight = 0;
    EXPECT_GT(CameraProjection::WorldAspectRatio(), 0.0f);
}

}  // namespace
