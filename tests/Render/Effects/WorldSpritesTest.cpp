#include "Render/Effects/WorldSprites.h"

#include <gtest/gtest.h>

#include "Support/TableBitmaps.h"
#include "EffectsFixture.h"

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

class WorldSpritesTest : public vaar::test::EffectsFixture {
protected:
    void SetUp() override
    {
        EffectsFixture::SetUp();
        Render::EffectDrawing::SetEffectDrawer(&capture);
    }

    vaar::test::QuadCapture capture;
};

TEST_F(WorldSpritesTest, SpritesAtOrInFrontOfTheEyeAreNotDrawn)
{
    const float close[3] = {0.0f, 0.0f, -0.5f};
    RenderSprite(5, close, 10.0f, 10.0f, kWhite);
    EXPECT_TRUE(capture.captured.empty());
    const float far[3] = {0.0f, 0.0f, -2.0f};
    RenderSprite(5, far, 10.0f, 10.0f, kWhite);
    ASSERT_EQ(capture.captured.size(), 1u);
    // The texture is bound either way, as before every legacy draw.
    EXPECT_EQ(renderer.CallsStartingWith("BindTexture").size(), 2u);
}

TEST_F(WorldSpritesTest, SpritesFaceTheCameraAtTheirCentresDepth)
{
    g_Camera.viewMatrix[0][3] = 100.0f;  // the world moves 100 to the right in view
    const float position[3] = {0.0f, 50.0f, -300.0f};
    RenderSprite(5, position, 20.0f, 10.0f, kWhite, 0.0f, 0.25f, 0.5f, 0.5f, 0.25f);
    ASSERT_EQ(capture.captured.size(), 1u);
    const auto& quad = capture.captured[0];
    EXPECT_EQ(quad.texture, 5u);
    EXPECT_FALSE(quad.triangles);
    const float expected[4][4] = {
        {90, 45, 0.25f, 0.75f}, {110, 45, 0.75f, 0.75f}, {110, 55, 0.75f, 0.5f}, {90, 55, 0.25f, 0.5f}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(quad.vertices[i].x, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(quad.vertices[i].y, expected[i][1]) << i;
        EXPECT_FLOAT_EQ(quad.vertices[i].z, -300.0f);
        EXPECT_FLOAT_EQ(quad.vertices[i].u, expected[i][2]) << i;
        EXPECT_FLOAT_EQ(quad.vertices[i].v, expected[i][3]) << i;
        EXPECT_FLOAT_EQ(quad.vertices[i].nz, 0.0f);
    }
}

TEST_F(WorldSpritesTest, RotatedSpritesTurnAboutTheirCentre)
{
    const float position[3] = {0.0f, 0.0f, -10.0f};
    RenderSprite(5, position, 20.0f, 10.0f, kWhite, 90.0f);
    const auto& v = capture.captured.at(0).vertices;
    // (-10, -5) turned by 90 degrees is (5, -10).
    EXPECT_NEAR(v[0].x, 5.0f, 1e-4f);
    EXPECT_NEAR(v[0].y, -10.0f, 1e-4f);
}

struct AlphaCase {
    const char* name;
    int texture;
    std::uint8_t components;  // 0: no bitmap in the slot
    std::uint32_t alpha;
};

class SpriteAlphaTest : public WorldSpritesTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(SpriteAlphaTest, OpaqueBitmapsAndMarksIgnoreTheirLight)
{
    const AlphaCase& c = GetParam();
    if (c.components != 0) {
        ASSERT_TRUE(vaar::test::PutBitmap(static_cast<std::uint32_t>(c.texture), 8, 8, c.components, L"Effect\\x.tga"));
    }
    const float position[3] = {0.0f, 0.0f, -10.0f};
    const float light[3] = {0.5f, 0.25f, 2.0f};
    RenderSprite(c.texture, position, 1.0f, 1.0f, light);
    ASSERT_EQ(capture.captured.size(), 1u);
    EXPECT_EQ(capture.captured[0].vertices[0].color, 0x00FF3F7Fu | c.alpha << 24);
}

INSTANTIATE_TEST_SUITE_P(Slots, SpriteAlphaTest,
                         ::testing::Values(AlphaCase{"Rgb", 600, 3, 255}, AlphaCase{"Rgba", 601, 4, 127},
                                           AlphaCase{"EmptySlot", 602, 0, 127},
                                           AlphaCase{"HitMark", kHitMarkBitmap, 4, 255},
                                           AlphaCase{"Blood", kBloodBitmap, 0, 255}),
                         [](const ::testing::TestParamInfo<AlphaCase>& test) { return std::string(test.param.name); });

TEST_F(WorldSpritesTest, TheMissMarkKeepsItsSize)
{
    const float position[3] = {0.0f, 0.0f, -100.0f};
    const float color[3] = {1.0f, 0.0f, 0.0f};
    RenderNumber(position, -1, color, 0.5f, 80.0f);
    ASSERT_EQ(capture.captured.size(), 1u);
    const auto& v = capture.captured[0].vertices;
    EXPECT_EQ(capture.captured[0].texture, 30003u);
    EXPECT_FLOAT_EQ(v[0].x, -22.5f);
    EXPECT_FLOAT_EQ(v[2].y, 10.0f);
    EXPECT_FLOAT_EQ(v[1].u, 0.125f);
    EXPECT_FLOAT_EQ(v[2].v, 0.53125f);
    EXPECT_EQ(v[0].color, 0x7F0000FFu);
}

TEST_F(WorldSpritesTest, TheHitMarkScales)
{
    const float position[3] = {0.0f, 0.0f, -100.0f};
    RenderNumber(position, -2, kWhite, 1.0f, 2.0f);
    ASSERT_EQ(capture.captured.size(), 1u);
    const auto& v = capture.captured[0].vertices;
    EXPECT_EQ(capture.captured[0].texture, 31755u);
    EXPECT_FLOAT_EQ(v[0].x, -32.0f);
    EXPECT_FLOAT_EQ(v[0].y, -20.0f);
    EXPECT_FLOAT_EQ(v[1].u, 0.84375f);
    EXPECT_FLOAT_EQ(v[0].v, 0.9375f);
    EXPECT_EQ(v[0].color >> 24, 255u);
}

TEST_F(WorldSpritesTest, DigitsAdvanceAlongTheDiagonal)
{
    const float position[3] = {100.0f, 200.0f, -100.0f};
    RenderNumber(position, 120, kWhite, 1.0f, 20.0f);
    ASSERT_EQ(capture.captured.size(), 3u);
    for (std::size_t digit = 0; digit < 3; ++digit) {
        const auto& v = capture.captured[digit].vertices;
        // Centre x: 100 - 15 - 7.5 + 10 per digit; the corner is 10 left of it.
        EXPECT_FLOAT_EQ(v[0].x, 100.0f - 22.5f + 10.0f * static_cast<float>(digit) - 10.0f) << digit;
        EXPECT_FLOAT_EQ(v[0].y, 200.0f - 7.5f + 10.0f * static_cast<float>(digit) - 10.0f) << digit;
    }
    EXPECT_FLOAT_EQ(capture.captured[0].vertices[0].u, 1.0f / 16.0f);
    EXPECT_FLOAT_EQ(capture.captured[1].vertices[0].u, 2.0f / 16.0f);
    EXPECT_FLOAT_EQ(capture.captured[2].vertices[1].u, 1.0f / 16.0f);
    EXPECT_FLOAT_EQ(capture.captured[2].vertices[0].v, 0.5f);
}

TEST_F(WorldSpritesTest, WithoutAnInstalledDrawerSpritesReachTheRenderer)
{
    Render::EffectDrawing::SetEffectDrawer(nullptr);
    const float position[3] = {0.0f, 0.0f, -10.0f};
    RenderSprite(7, position, 1.0f, 1.0f, kWhite);
    EXPECT_EQ(renderer.calls, (std::vector<std::string>{"BindTexture 7", "RenderQuad3D 4 7"}));
}

}  // namespace
