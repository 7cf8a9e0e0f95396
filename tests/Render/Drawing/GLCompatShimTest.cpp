#include "Render/Drawing/GLCompatShim.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DrawingFixture.h"

namespace {

using Strings = std::vector<std::string>;

constexpr std::uint32_t kLines = 1;
constexpr std::uint32_t kLineStrip = 3;
constexpr std::uint32_t kTriangles = 4;
constexpr std::uint32_t kTriangleFan = 6;
constexpr std::uint32_t kQuads = 7;
constexpr std::uint32_t kQuadStrip = 8;
constexpr std::uint32_t kBlend = 3042;
constexpr std::uint32_t kTexture2D = 3553;

class GLCompatShimTest : public vaar::test::DrawingFixture {
protected:
    static void Batch(std::uint32_t mode, int count)
    {
        vaar_glBegin(mode);
        for (int i = 0; i < count; ++i)
            vaar_glVertex3f(static_cast<float>(i), static_cast<float>(i * 10), 0.0f);
        vaar_glEnd();
    }
};

TEST_F(GLCompatShimTest, ImmediateVerticesReachTheRendererAsOneBatch)
{
    vaar_glBindTexture(3553, 77);
    vaar_glColor4ub(1, 2, 3, 4);
    vaar_glTexCoord2f(0.25f, 0.75f);
    vaar_glBegin(kTriangles);
    vaar_glVertex3f(1.0f, 2.0f, 3.0f);
    vaar_glVertex2f(4.0f, 5.0f);
    const float xyz[3] = {6.0f, 7.0f, 8.0f};
    vaar_glVertex3fv(xyz);
    EXPECT_TRUE(renderer.triangles.empty());
    vaar_glEnd();
    ASSERT_EQ(renderer.triangles.size(), 1u);
    const auto& batch = renderer.triangles[0];
    EXPECT_EQ(batch.texture, 77u);
    ASSERT_EQ(batch.vertices.size(), 3u);
    EXPECT_FLOAT_EQ(batch.vertices[1].x, 4.0f);
    EXPECT_FLOAT_EQ(batch.vertices[1].z, 0.0f);
    EXPECT_FLOAT_EQ(batch.vertices[2].z, 8.0f);
    EXPECT_FLOAT_EQ(batch.vertices[0].nz, 1.0f);
    EXPECT_FLOAT_EQ(batch.vertices[0].u, 0.25f);
    EXPECT_FLOAT_EQ(batch.vertices[0].v, 0.75f);
    EXPECT_EQ(batch.vertices[0].color, 0x04030201u);
}

TEST_F(GLCompatShimTest, FansBecomeTrianglesAroundTheirFirstVertex)
{
    Batch(kTriangleFan, 5);
    ASSERT_EQ(renderer.triangles.size(), 1u);
    std::vector<float> order;
    for (const auto& vertex : renderer.triangles[0].vertices)
        order.push_back(vertex.x);
    EXPECT_EQ(order, (std::vector<float>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
    renderer.Clear();
    Batch(kTriangleFan, 2);
    EXPECT_TRUE(renderer.triangles.empty());
}

TEST_F(GLCompatShimTest, QuadsAreCutToWholeQuads)
{
    Batch(kQuads, 6);
    ASSERT_EQ(renderer.quads3D.size(), 1u);
    EXPECT_EQ(renderer.quads3D[0].vertices.size(), 4u);
    Batch(kQuads, 3);
    ASSERT_EQ(renderer.quads3D.size(), 2u);
    EXPECT_TRUE(renderer.quads3D[1].vertices.empty());
}

TEST_F(GLCompatShimTest, LinesAndStripsAreDrawnOtherPrimitivesDropped)
{
    Batch(kLines, 4);
    Batch(kQuadStrip, 6);
    Batch(kLineStrip, 4);
    EXPECT_EQ(renderer.calls, (Strings{"RenderLines 4 0", "RenderQuadStrip 6 0"}));
    // The dropped batch left nothing behind for the next one.
    Batch(kTriangles, 3);
    ASSERT_EQ(renderer.triangles.size(), 1u);
    EXPECT_EQ(renderer.triangles[0].vertices.size(), 3u);
}

TEST_F(GLCompatShimTest, TexturingOffDrawsWithTextureZero)
{
    vaar_glBindTexture(3553, 12);
    vaar_glDisable(kTexture2D);
    EXPECT_FALSE(vaar_glIsEnabled(kTexture2D));
    Batch(kTriangles, 3);
    ASSERT_EQ(renderer.triangles.size(), 1u);
    EXPECT_EQ(renderer.triangles[0].texture, 0u);
}

TEST_F(GLCompatShimTest, BlendingSwitchesAndPairs)
{
    vaar_glBlendFunc(1, 1);
    vaar_glEnable(kBlend);
    vaar_glBlendFunc(770, 772);
    vaar_glDisable(kBlend);
    vaar_glBlendFunc(0, 768);
    EXPECT_EQ(renderer.calls, (Strings{"SetBlendMode 6", "SetBlendMode 0", "DisableBlend", "SetBlendMode 5"}));
    EXPECT_FALSE(vaar_glIsEnabled(kBlend));
    EXPECT_FALSE(vaar_glIsEnabled(1234));
}

TEST_F(GLCompatShimTest, ClearingWithTheDepthBitClearsOnlyDepth)
{
    vaar_glClear(0x4100);
    vaar_glClear(0x4000);
    EXPECT_EQ(renderer.calls, (Strings{"ClearDepthBuffer", "ClearScreen"}));
}

TEST_F(GLCompatShimTest, FloatColoursRoundAndClamp)
{
    vaar_glColor4f(0.5f, -1.0f, 2.0f, 1.0f);
    vaar_glBegin(kTriangles);
    for (int i = 0; i < 3; ++i)
        vaar_glVertex2f(0.0f, 0.0f);
    vaar_glEnd();
    ASSERT_EQ(renderer.triangles.size(), 1u);
    EXPECT_EQ(renderer.triangles[0].vertices[0].color, 0xFFFF0080u);
}

TEST_F(GLCompatShimTest, GeneratedTexturesSkipRegisteredIds)
{
    std::uint32_t ids[2] = {};
    vaar_glGenTextures(2, ids);
    EXPECT_EQ(ids[0], 0x40000000u);
    EXPECT_EQ(ids[1], 0x40000001u);
    renderer.registered = {0x40000002u, 0x40000003u};
    vaar_glGenTextures(1, ids);
    EXPECT_EQ(ids[0], 0x40000004u);
    vaar_glGenTextures(1, nullptr);
}

TEST_F(GLCompatShimTest, RgbUploadsAreExpandedToRgba)
{
    vaar_glBindTexture(3553, 0x40000000u);
    const std::uint8_t rgb[6] = {1, 2, 3, 4, 5, 6};
    vaar_glTexImage2D(3553, 0, 6407, 2, 1, 0, 6407, 5121, rgb);
    EXPECT_EQ(renderer.calls, (Strings{"BindTexture 1073741824", "EnsureTexture 1073741824 2 1",
                                       "QueueTextureUpdate 1073741824 2 1"}));
    ASSERT_EQ(renderer.textureUpdates.size(), 1u);
    EXPECT_EQ(renderer.textureUpdates[0], (std::vector<std::uint8_t>{1, 2, 3, 255, 4, 5, 6, 255}));
    const std::uint8_t rgba[4] = {9, 8, 7, 6};
    vaar_glTexSubImage2D(3553, 0, 5, 5, 1, 1, 6408, 5121, rgba);
    EXPECT_EQ(renderer.textureUpdates.back(), (std::vector<std::uint8_t>{9, 8, 7, 6}));
}

TEST_F(GLCompatShimTest, PerspectiveMapsDepthToZeroOne)
{
    vaar_gluPerspective(90.0f, 1.0f, 1.0f, 100.0f);
    ASSERT_EQ(renderer.multiplied.size(), 1u);
    const std::vector<float>& m = renderer.multiplied[0];
    EXPECT_NEAR(m[0], 1.0f, 1e-6f);
    EXPECT_NEAR(m[5], 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(m[10], -100.0f / 99.0f);
    EXPECT_FLOAT_EQ(m[11], -1.0f);
    EXPECT_FLOAT_EQ(m[14], -100.0f / 99.0f);
    EXPECT_FLOAT_EQ(m[15], 0.0f);
}

TEST_F(GLCompatShimTest, OrthographicProjection)
{
    vaar_gluOrtho2D(0.0f, 640.0f, 0.0f, 480.0f);
    const std::vector<float>& m = renderer.multiplied.at(0);
    EXPECT_FLOAT_EQ(m[0], 2.0f / 640.0f);
    EXPECT_FLOAT_EQ(m[5], 2.0f / 480.0f);
    EXPECT_FLOAT_EQ(m[12], -1.0f);
    EXPECT_FLOAT_EQ(m[13], -1.0f);
    EXPECT_FLOAT_EQ(m[15], 1.0f);
}

TEST_F(GLCompatShimTest, QueriesAnswerWithoutStateOfTheirOwn)
{
    std::int32_t values[2] = {5, 5};
    vaar_glGetIntegerv(2978, values);
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[1], 0);
    vaar_glGetIntegerv(2978, nullptr);
    float matrix[16] = {};
    vaar_glGetFloatv(1234, matrix);
    EXPECT_TRUE(renderer.calls.empty());
    vaar_glGetFloatv(2983, matrix);
    EXPECT_EQ(renderer.calls, (Strings{"GetMatrix 2983"}));
    EXPECT_EQ(vaar_gluNewQuadric(), nullptr);
}

}  // namespace
