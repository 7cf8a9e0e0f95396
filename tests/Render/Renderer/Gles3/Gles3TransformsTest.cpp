#include "Render/Renderer/Gles3/Gles3Transforms.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace vaar;

// Column-major matrix times (x, y, z, 1).
std::array<float, 4> Apply(const Matrix4& m, float x, float y, float z)
{
    std::array<float, 4> out{};
    for (int row = 0; row < 4; ++row)
        out[row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row];
    return out;
}

TEST(Gles3TransformsTest, ScreenProjectionMapsTheWindowOntoClipSpace)
{
    EXPECT_EQ(Gles3IdentityMatrix(), IdentityMatrix());
    const Matrix4 ortho = BuildGles3ScreenOrtho(800, 600);
    EXPECT_EQ(ortho, (Matrix4{2.0f / 800, 0, 0, 0, 0, 2.0f / 600, 0, 0, 0, 0, -0.5f, 0, -1, -1, 0.5f, 1}));

    const Gles3TransformBlock block = BuildGles3ScreenTransform(Gles3ScreenSpace{800, 600});
    EXPECT_EQ(block.transform, ortho);
    EXPECT_EQ(block.fogStart, 0.0f);
    EXPECT_EQ(block.fogEnd, 0.0f);
    EXPECT_EQ(block.pad[0], 0.0f);

    Matrix4 scene = IdentityMatrix();
    scene[12] = 3.0f;
    const Gles3TransformBlock sceneBlock = BuildGles3SceneTransform(scene, 100.0f, 900.0f);
    EXPECT_EQ(sceneBlock.transform, scene);
    EXPECT_EQ(sceneBlock.fogStart, 100.0f);
    EXPECT_EQ(sceneBlock.fogEnd, 900.0f);
}

TEST(Gles3TransformsTest, OffscreenRectanglesTurnIntoBottomLeftCoordinates)
{
    // A 100 x 50 rectangle 10 from the left and 20 from the top of a target
    // 200 high spans y 130..180 from the bottom.
    const Gles3TransformBlock block = BuildGles3OffscreenScreenTransform(10, 20, 100, 50, 200);
    const auto bottomLeft = Apply(block.transform, 10, 130, 0);
    const auto topRight = Apply(block.transform, 110, 180, 0);
    EXPECT_FLOAT_EQ(bottomLeft[0], -1.0f);
    EXPECT_FLOAT_EQ(bottomLeft[1], -1.0f);
    EXPECT_FLOAT_EQ(bottomLeft[2], 0.5f);
    EXPECT_FLOAT_EQ(topRight[0], 1.0f);
    EXPECT_FLOAT_EQ(topRight[1], 1.0f);
    EXPECT_EQ(block.transform[10], -0.5f);
    EXPECT_EQ(block.fogEnd, 0.0f);
}

TEST(Gles3TransformsTest, ScreenSpaceFallsBackToTheSecondSize)
{
    const Gles3ScreenSpace first = ResolveGles3ScreenSpace(800, 600, 1024, 768);
    EXPECT_EQ(first.width, 800);
    EXPECT_EQ(first.height, 600);
    const Gles3ScreenSpace second = ResolveGles3ScreenSpace(800, 0, 1024, 768);
    EXPECT_EQ(second.width, 1024);
    EXPECT_EQ(second.height, 768);
}

struct RectCase {
    const char* name;
    Gles3Rect got;
    Gles3Rect expected;
};

class Gles3RectTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(Gles3RectTest, HasABottomLeftOrigin)
{
    const RectCase& c = GetParam();
    EXPECT_EQ(c.got.x, c.expected.x);
    EXPECT_EQ(c.got.y, c.expected.y);
    EXPECT_EQ(c.got.width, c.expected.width);
    EXPECT_EQ(c.got.height, c.expected.height);
}

constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Cases, Gles3RectTest,
    ::testing::Values(
        RectCase{"SceneFullScreen", ResolveGles3SceneViewport(0, 0, 640, 480, 1920, 1080), {0, 0, 1920, 1080}},
        RectCase{"SceneWindow", ResolveGles3SceneViewport(10, 20, 100, 50, 1280, 960), {20, 820, 200, 100}},
        // 1 x 1.5 = 1.5 rounds away from zero to 2.
        RectCase{"SceneHalvesRoundAway", ResolveGles3SceneViewport(1, 0, 1, 0, 960, 480), {2, 480, 2, 0}},
        RectCase{"WindowNearest",
                 ResolveGles3WindowRect(10, 20, 100, 50, 800, 600, 800, 600, Gles3RectRounding::Nearest),
                 {10, 530, 100, 50}},
        RectCase{"WindowTruncate",
                 ResolveGles3WindowRect(10, 20, 100, 50, 800, 600, 800, 600, Gles3RectRounding::Truncate),
                 {10, 530, 100, 50}},
        // A drawable of 1.5 pixels per window unit: 7.5 truncates to 7 and
        // rounds to 8.
        RectCase{"HighDensityTruncate",
                 ResolveGles3WindowRect(5, 5, 5, 5, 100, 100, 150, 150, Gles3RectRounding::Truncate),
                 {7, 150 - (7 + 7), 7, 7}},
        RectCase{"HighDensityNearest",
                 ResolveGles3WindowRect(5, 5, 5, 5, 100, 100, 150, 150, static_cast<Gles3RectRounding>(9)),
                 {8, 135, 8, 8}},
        RectCase{"EmptyWindowScalesByOne",
                 ResolveGles3WindowRect(5, 5, 5, 5, 0, 0, 150, 150, Gles3RectRounding::Nearest), {5, 140, 5, 5}},
        RectCase{"HugeValuesSaturate",
                 ResolveGles3WindowRect(kMax, 0, kMax, 1, 1, 1, kMax, 1, Gles3RectRounding::Truncate),
                 {kMax, 0, kMax, 1}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Gles3TransformsTest, ResolvesFlipTheImage)
{
    const Gles3ResolvePlan plan = PlanGles3RenderTargetResolve(320, 200);
    EXPECT_EQ(plan.sourceX0, 0);
    EXPECT_EQ(plan.sourceY0, 0);
    EXPECT_EQ(plan.sourceX1, 320);
    EXPECT_EQ(plan.sourceY1, 200);
    EXPECT_EQ(plan.destinationX0, 0);
    EXPECT_EQ(plan.destinationY0, 200);
    EXPECT_EQ(plan.destinationX1, 320);
    EXPECT_EQ(plan.destinationY1, 0);
}

TEST(Gles3TransformsTest, ClearsOpenWhatTheyClearAndRestoreTheRest)
{
    const Gles3WriteMasks current{1, 0, 1, 0, 0, 7};
    const Gles3ClearPlan colour = PlanGles3Clear(current, true, false);
    EXPECT_EQ(colour.clear.red + colour.clear.green + colour.clear.blue + colour.clear.alpha, 4);
    EXPECT_EQ(colour.clear.depth, 0);
    EXPECT_EQ(colour.clear.extra, 0);
    EXPECT_EQ(colour.restore.green, 0);
    EXPECT_EQ(colour.restore.extra, 7);

    const Gles3ClearPlan depth = PlanGles3Clear(current, false, true);
    EXPECT_EQ(depth.clear.red, 1);
    EXPECT_EQ(depth.clear.green, 0);
    EXPECT_EQ(depth.clear.depth, 1);

    const Gles3FrameStartPlan masked = PlanGles3FrameStart(current);
    EXPECT_EQ(masked.clear.red + masked.clear.green + masked.clear.blue + masked.clear.alpha + masked.clear.depth, 5);
    EXPECT_EQ(masked.clear.extra, 0);
    EXPECT_EQ(masked.restoreAfterClear, 1);
    EXPECT_EQ(masked.reserved, 0);
    EXPECT_EQ(PlanGles3FrameStart(Gles3WriteMasks{1, 1, 1, 1, 0, 0}).restoreAfterClear, 0);
}

}  // namespace
