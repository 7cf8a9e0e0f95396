#include "Render/Sprite2D/Sprite.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Shell/WindowState.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Renderer/RendererAccess.h"
#include "Support/LogCapture.h"
#include "Support/RecordingRenderer.h"
#include "Support/TableBitmaps.h"
#include "UI/Scaling/ScaleRules.h"
#include "UI/Scaling/Transform.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int kBitmap = 800;  // 256 x 128 texels

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WindowWidth = 640;
        WindowHeight = 480;
        UI::Scaling::SetActiveTransform(UI::Scaling::ScreenOverlayTransform(640, 480));
        Render::Drawing::ResetLegacyStateCacheForTests();
        vaar::SetRendererOverride(&renderer);
        ASSERT_TRUE(vaar::test::PutBitmap(kBitmap, 256, 128, 4, L"Interface\\Panel.tga"));
    }
    void TearDown() override
    {
        vaar::SetRendererOverride(nullptr);
        Bitmaps.UnloadAllImages();
        Render::Drawing::ResetLegacyStateCacheForTests();
        WindowWidth = 1024;
        WindowHeight = 768;
        UI::Scaling::ResetScalingForTests();
    }

    /// The rectangle in virtual units, y down: left, top, right, bottom.
    static std::vector<float> ScreenRectangle(const CSprite& sprite)
    {
        return {sprite.corners[0][0], sprite.screenHeight - sprite.corners[0][1], sprite.corners[2][0],
                sprite.screenHeight - sprite.corners[2][1]};
    }

    vaar::test::RecordingRenderer renderer;
};

TEST_F(SpriteTest, NothingIsDrawnUntilVisible)
{
    CSprite sprite;
    sprite.Create(64, 32, kBitmap);
    sprite.Render();
    EXPECT_TRUE(renderer.calls.empty());
    sprite.visible = true;
    sprite.Render();
    EXPECT_EQ(renderer.calls, (Strings{"SetTexture2D 1", "BindTexture 800", "RenderQuad2D 4 800"}));
    EXPECT_TRUE(TextureEnable);
}

TEST_F(SpriteTest, AnUntexturedBackdropTurnsTexturingOffFirst)
{
    TextureEnable = true;
    CSprite sprite;
    sprite.Create(64, 32, -1);
    sprite.color = {143, 0, 0, 0};
    sprite.visible = true;
    sprite.Render();
    EXPECT_EQ(renderer.calls, (Strings{"SetTexture2D 0", "RenderQuad2D 4 0"}));
    EXPECT_FALSE(TextureEnable);
    const auto& v = renderer.quads2D.at(0).vertices;
    EXPECT_EQ(v[0].color, 0x8F000000u);
    EXPECT_FLOAT_EQ(v[0].u, 0.0f);
    // Top-left at the window's top-left, y up.
    EXPECT_FLOAT_EQ(v[0].x, 0.0f);
    EXPECT_FLOAT_EQ(v[0].y, 480.0f);
    EXPECT_FLOAT_EQ(v[2].x, 64.0f);
    EXPECT_FLOAT_EQ(v[2].y, 448.0f);
}

TEST_F(SpriteTest, AnEmptySlotGivesTheUntexturedFormAtItsSize)
{
    CSprite sprite;
    sprite.Create(40, 20, 4321);
    EXPECT_EQ(sprite.bitmap, nullptr);
    EXPECT_FLOAT_EQ(sprite.corners[2][0], 40.0f);
    sprite.visible = true;
    sprite.Render();
    EXPECT_EQ(renderer.quads2D.at(0).texture, 0u);
}

TEST_F(SpriteTest, TextureCoordinatesStayHalfATexelInside)
{
    CSprite sprite;
    sprite.Create(64, 32, kBitmap);
    EXPECT_FLOAT_EQ(sprite.texCoords[0][0], 0.5f / 256.0f);
    EXPECT_FLOAT_EQ(sprite.texCoords[0][1], 0.5f / 128.0f);
    EXPECT_FLOAT_EQ(sprite.texCoords[2][0], 63.5f / 256.0f);
    EXPECT_FLOAT_EQ(sprite.texCoords[2][1], 31.5f / 128.0f);
    EXPECT_EQ(sprite.currentFrame, -1);
    EXPECT_FALSE(sprite.visible);
}

TEST_F(SpriteTest, PositionsPlaceTheHotSpot)
{
    CSprite sprite;
    sprite.Create(64, 32, kBitmap);
    sprite.SetPosition(100, 50, CHANGE_PRAM::XY);
    EXPECT_EQ(ScreenRectangle(sprite), (std::vector<float>{100, 50, 164, 82}));
    CSprite offset;
    offset.Create(64, 32, kBitmap, 0, nullptr, 10, 5);
    offset.SetPosition(100, 50, CHANGE_PRAM::XY);
    // The hot spot (10 in, 5 down) lands on the position.
    EXPECT_EQ(ScreenRectangle(offset), (std::vector<float>{90, 45, 154, 77}));
}

TEST_F(SpriteTest, AnchoredSpritesKeepTheirRightAndBottomEdges)
{
    CSprite sprite;
    sprite.Create(64, 32, kBitmap, 0, nullptr, 0, 0, false, 3);
    sprite.SetPosition(100, 50, CHANGE_PRAM::XY);
    EXPECT_EQ(ScreenRectangle(sprite), (std::vector<float>{100, 50, 164, 82}));
    sprite.SetSize(40, 10, CHANGE_PRAM::XY);
    EXPECT_EQ(ScreenRectangle(sprite), (std::vector<float>{124, 72, 164, 82}));
    sprite.SetPosition(200, 50, CHANGE_PRAM::X);
    EXPECT_FLOAT_EQ(sprite.corners[2][0], 264.0f);
    EXPECT_FLOAT_EQ(sprite.corners[0][0], 224.0f);
}

TEST_F(SpriteTest, TiledSpritesKeepOneTexelPerUnit)
{
    CSprite sprite;
    sprite.Create(64, 32, kBitmap, 0, nullptr, 0, 0, true);
    sprite.SetSize(512, 256, CHANGE_PRAM::XY);
    EXPECT_FLOAT_EQ(sprite.texCoords[2][0], 2.0f);
    EXPECT_FLOAT_EQ(sprite.texCoords[3][0], 2.0f);
    EXPECT_FLOAT_EQ(sprite.texCoords[1][1], 2.0f);
    CSprite plain;
    plain.Create(64, 32, kBitmap);
    plain.SetSize(512, 32, CHANGE_PRAM::X);
    EXPECT_FLOAT_EQ(plain.texCoords[2][0], 63.5f / 256.0f);
}

TEST_F(SpriteTest, FramesMoveTheTextureWindow)
{
    const SFrameCoord strip[3] = {{0, 0}, {64, 0}, {128, 32}};
    CSprite sprite;
    sprite.Create(64, 32, kBitmap, 3, strip);
    EXPECT_EQ(sprite.currentFrame, 0);
    EXPECT_FLOAT_EQ(sprite.texCoords[0][0], 0.5f / 256.0f);
    sprite.SetAction(0, 2, 10.0, false);
    sprite.SetNowFrame(2);
    EXPECT_EQ(sprite.currentFrame, 2);
    EXPECT_FLOAT_EQ(sprite.texCoords[0][0], 128.5f / 256.0f);
    EXPECT_FLOAT_EQ(sprite.texCoords[0][1], 32.5f / 128.0f);
    // The window keeps its size.
    EXPECT_FLOAT_EQ(sprite.texCoords[2][0] - sprite.texCoords[0][0], 63.0f / 256.0f);
}

TEST_F(SpriteTest, AnimationsStopOrWrapAtTheirLastFrame)
{
    const SFrameCoord strip[3] = {{0, 0}, {64, 0}, {128, 0}};
    CSprite once;
    once.Create(64, 32, kBitmap, 3, strip);
    once.visible = true;
    once.SetAction(0, 2, 10.0, false);
    for (int step = 0; step < 5; ++step)
        once.Update(10.0);
    EXPECT_EQ(once.currentFrame, 2);
    CSprite looping;
    looping.Create(64, 32, kBitmap, 3, strip);
    looping.visible = true;
    looping.SetAction(0, 2, 10.0, true);
    looping.Update(5.0);
    EXPECT_EQ(looping.currentFrame, 0);
    looping.Update(5.0);
    looping.Update(10.0);
    EXPECT_EQ(looping.currentFrame, 2);
    looping.Update(10.0);
    EXPECT_EQ(looping.currentFrame, 0);
}

TEST_F(SpriteTest, RangesPastTheFrameListShowNoFrameBeyondIt)
{
    const SFrameCoord strip[2] = {{0, 0}, {64, 0}};
    CSprite sprite;
    sprite.Create(64, 32, kBitmap, 2, strip);
    sprite.visible = true;
    sprite.SetAction(0, 9, 1.0, false);
    for (int step = 0; step < 12; ++step)
        sprite.Update(1.0);
    EXPECT_EQ(sprite.currentFrame, 1);
}

TEST_F(SpriteTest, ASingleFrameTakesNoAction)
{
    const SImgInfo info{kBitmap, {64, 32}, 64, 32};
    CSprite sprite;
    sprite.Create(info);
    EXPECT_EQ(sprite.frameCount, 1);
    EXPECT_FLOAT_EQ(sprite.texCoords[0][0], 64.5f / 256.0f);
    sprite.SetAction(0, 0, 5.0, true);
    EXPECT_FALSE(sprite.loop);
    EXPECT_EQ(sprite.frameTime, 0.0);
    CSprite whole;
    whole.Create(SImgInfo{kBitmap, {0, 0}, 64, 32});
    EXPECT_EQ(whole.frameCount, 0);
}

TEST_F(SpriteTest, AFrameListOfNoFramesIsRefused)
{
    vaar::test::LogCapture log("render");
    const SFrameCoord strip[1] = {{0, 0}};
    CSprite sprite;
    sprite.Create(64, 32, kBitmap, 0, strip);
    EXPECT_EQ(sprite.frameCount, 0);
    EXPECT_EQ(sprite.bitmap, nullptr);
    EXPECT_EQ(log.Count("warning", "CSprite::Create -- bitmap 800: a frame list of 0 frames"), 1u) << log.Text();
}

TEST_F(SpriteTest, HitTestsExcludeTheRightAndBottomEdges)
{
    CSprite sprite;
    sprite.Create(64, 32, kBitmap, 0, nullptr, 0, 0, false, 0, 2.0f, 2.0f);
    sprite.SetPosition(10, 20, CHANGE_PRAM::XY);
    EXPECT_FALSE(sprite.PtInSprite(20, 40));  // not visible
    sprite.visible = true;
    EXPECT_TRUE(sprite.PtInSprite(20, 40));
    EXPECT_TRUE(sprite.PtInSprite(147, 103));
    EXPECT_FALSE(sprite.PtInSprite(148, 103));
    EXPECT_FALSE(sprite.PtInSprite(147, 104));
    const SpritePoint centre = sprite.GetWindowCenter();
    EXPECT_EQ(centre.x, 84);
    EXPECT_EQ(centre.y, 72);
}

}  // namespace
