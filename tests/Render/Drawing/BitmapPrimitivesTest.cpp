#include "Render/Drawing/BitmapPrimitives.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "OverlayRecords.h"
#include "Support/TableBitmaps.h"

namespace {

using Strings = std::vector<std::string>;

class BitmapPrimitivesTest : public vaar::test::DrawingFixture {
protected:
    void TearDown() override
    {
        Bitmaps.UnloadAllImages();
        DrawingFixture::TearDown();
    }
};

TEST_F(BitmapPrimitivesTest, TheBitmapBracketOpensThe2DPassWithoutDepthTest)
{
    Render::Drawing::ResetLegacyState();
    renderer.Clear();
    BeginBitmap();
    EndBitmap();
    EXPECT_EQ(renderer.calls, (Strings{"Begin2DPass", "SetDepthTest 0", "End2DPass"}));
}

TEST_F(BitmapPrimitivesTest, BitmapsAreBoundAndDrawnInScreenRectangleOrder)
{
    RenderBitmap(500, 10.0f, 20.0f, 30.0f, 40.0f, 0.25f, 0.5f, 0.5f, 0.25f);
    EXPECT_EQ(renderer.calls, (Strings{"BindTexture 500", "RenderQuad2D 4 500"}));
    const auto& v = renderer.quads2D.at(0).vertices;
    EXPECT_FLOAT_EQ(v[0].x, 16.0f);
    EXPECT_FLOAT_EQ(v[0].y, 768.0f - 32.0f);
    EXPECT_FLOAT_EQ(v[2].x, 16.0f + 48.0f);
    EXPECT_FLOAT_EQ(v[2].y, 768.0f - 32.0f - 64.0f);
    EXPECT_FLOAT_EQ(v[0].u, 0.25f);
    EXPECT_FLOAT_EQ(v[0].v, 0.5f);
    EXPECT_FLOAT_EQ(v[1].v, 0.75f);
    EXPECT_FLOAT_EQ(v[3].u, 0.75f);
    EXPECT_EQ(v[0].color, 0xFFFFFFFFu);
}

TEST_F(BitmapPrimitivesTest, AlphaAboveOneIsOpaqueAndBelowItFades)
{
    RenderBitmap(1, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, true, true, 1.5f);
    RenderBitmap(1, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, true, true, 0.5f);
    EXPECT_EQ(renderer.quads2D.at(0).vertices[0].color, 0xFFFFFFFFu);
    EXPECT_EQ(renderer.quads2D.at(1).vertices[0].color, 0x7FFFFFFFu);
}

TEST_F(BitmapPrimitivesTest, UnscaledSizesAndPositionsArePixels)
{
    RenderBitmap(1, 10.0f, 20.0f, 30.0f, 40.0f, 0.0f, 0.0f, 1.0f, 1.0f, false, true);
    RenderBitmap(1, 10.0f, 20.0f, 30.0f, 40.0f, 0.0f, 0.0f, 1.0f, 1.0f, true, false);
    const auto& sized = renderer.quads2D.at(0).vertices;
    EXPECT_FLOAT_EQ(sized[0].x, 16.0f);
    EXPECT_FLOAT_EQ(sized[2].x, 16.0f + 30.0f);
    const auto& placed = renderer.quads2D.at(1).vertices;
    EXPECT_FLOAT_EQ(placed[0].x, 10.0f);
    EXPECT_FLOAT_EQ(placed[0].y, 768.0f - 20.0f);
    EXPECT_FLOAT_EQ(placed[2].x, 10.0f + 48.0f);
}

TEST_F(BitmapPrimitivesTest, UnderARecorderBitmapsBecomeRecordsOfTheirTexels)
{
    ASSERT_TRUE(vaar::test::PutBitmap(700, 64, 32, 4, L"Interface\\Frame.tga"));
    vaar::test::OverlayRecords records;
    {
        Render::Renderer::Overlay2DRecordScope scope(&records);
        RenderBitmap(700, 10.0f, 20.0f, 30.0f, 40.0f, 0.25f, 0.5f, 0.5f, 0.25f, true, true, 0.0f);
        RenderBitmap(701, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, true, true, 2.0f);
    }
    EXPECT_TRUE(renderer.calls.empty());
    ASSERT_EQ(records.bitmaps.size(), 2u);
    const auto& record = records.bitmaps[0];
    EXPECT_EQ(std::wstring(record.fileName), L"Interface\\Frame.tga");
    EXPECT_FLOAT_EQ(record.x, 16.0f);
    EXPECT_FLOAT_EQ(record.width, 48.0f);
    EXPECT_FLOAT_EQ(record.sourceX, 16.0f);
    EXPECT_FLOAT_EQ(record.sourceY, 16.0f);
    EXPECT_FLOAT_EQ(record.sourceWidth, 32.0f);
    EXPECT_FLOAT_EQ(record.sourceHeight, 8.0f);
    EXPECT_FLOAT_EQ(record.alpha, 1.0f);
    EXPECT_EQ(record.reserved, 0u);
    // An empty slot records the table's placeholder, with sizes 0.
    EXPECT_FLOAT_EQ(records.bitmaps[1].sourceWidth, 0.0f);
    EXPECT_FLOAT_EQ(records.bitmaps[1].alpha, 1.0f);
}

TEST_F(BitmapPrimitivesTest, NumberStripsStartLeftOfTheirCentre)
{
    UI::Scaling::SetActiveTransform({1.0f, 1.0f, 0.0f, 0.0f, 1.0f});
    const float end = RenderNumber2D(100.0f, 50.0f, -7, 10.0f, 12.0f, 0xFF0000FFu);
    EXPECT_FLOAT_EQ(end, 104.0f);
    ASSERT_EQ(renderer.quads2D.size(), 2u);
    EXPECT_FLOAT_EQ(renderer.quads2D[0].vertices[0].x, 90.0f);
    EXPECT_FLOAT_EQ(renderer.quads2D[1].vertices[0].x, 97.0f);
    EXPECT_EQ(renderer.quads2D[0].texture, 30003u);
    EXPECT_FLOAT_EQ(renderer.quads2D[0].vertices[0].u, -3.0f / 16.0f);
    EXPECT_FLOAT_EQ(renderer.quads2D[1].vertices[0].u, 7.0f / 16.0f);
    EXPECT_FLOAT_EQ(renderer.quads2D[1].vertices[3].u, 8.0f / 16.0f);
    EXPECT_FLOAT_EQ(renderer.quads2D[1].vertices[1].v, 0.5f);
    EXPECT_EQ(renderer.quads2D[1].vertices[1].color, 0xFF0000FFu);
}

TEST_F(BitmapPrimitivesTest, TheLeftEdgeOfAnUvBitmapSamplesANarrowerBand)
{
    RenderBitmapUV(3, 0.0f, 0.0f, 10.0f, 10.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0xFFFFFFFFu);
    const auto& v = renderer.quads2D.at(0).vertices;
    EXPECT_FLOAT_EQ(v[0].v, 0.25f);
    EXPECT_FLOAT_EQ(v[1].v, 0.75f);
    EXPECT_FLOAT_EQ(v[2].v, 1.0f);
    EXPECT_FLOAT_EQ(v[3].v, 0.0f);
}

TEST_F(BitmapPrimitivesTest, RotatedBitmapsTurnCounterClockwiseAboutTheirCentre)
{
    UI::Scaling::SetActiveTransform({1.0f, 1.0f, 0.0f, 0.0f, 1.0f});
    RenderBitmapRotate(3, 100.0f, 100.0f, 20.0f, 10.0f, 90.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0xFFFFFFFFu);
    const auto& v = renderer.quads2D.at(0).vertices;
    // The top-left corner (-10, +5) turned by 90 degrees is (-5, -10).
    EXPECT_NEAR(v[0].x, 95.0f, 1e-4f);
    EXPECT_NEAR(v[0].y, 668.0f - 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(v[0].u, 0.0f);
    EXPECT_FLOAT_EQ(v[2].v, 1.0f);

    renderer.Clear();
    RenderBitmapLocalRotate(3, 100.0f, 100.0f, 20.0f, 10.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    const auto& d = renderer.quads2D.at(0).vertices;
    EXPECT_FLOAT_EQ(d[0].x, 110.0f);
    EXPECT_FLOAT_EQ(d[0].y, 668.0f);
    EXPECT_FLOAT_EQ(d[1].x, 100.0f);
    EXPECT_FLOAT_EQ(d[1].y, 673.0f);
    EXPECT_FLOAT_EQ(d[2].x, 90.0f);
    EXPECT_FLOAT_EQ(d[3].y, 663.0f);
}

TEST_F(BitmapPrimitivesTest, BitRotateTurnsAboutTheWindowCentre)
{
    UI::Scaling::SetActiveTransform({1.0f, 1.0f, 0.0f, 0.0f, 1.0f});
    RenderBitRotate(3, 10.0f, 20.0f, 30.0f, 40.0f, 0.0f);
    const auto& v = renderer.quads2D.at(0).vertices;
    EXPECT_FLOAT_EQ(v[0].x, 512.0f - 20.0f);
    EXPECT_FLOAT_EQ(v[0].y, 384.0f + 20.0f);
    EXPECT_FLOAT_EQ(v[2].x, 512.0f + 10.0f);
    EXPECT_FLOAT_EQ(v[2].y, 384.0f - 20.0f);
    EXPECT_FLOAT_EQ(v[1].v, 1.0f);
}

TEST_F(BitmapPrimitivesTest, AlphaGridsFadeAtTheirBorder)
{
    RenderBitmapAlpha(3, 0.0f, 0.0f, 40.0f, 40.0f);
    ASSERT_EQ(renderer.quads2D.size(), 16u);
    EXPECT_TRUE(AlphaTestEnable);
    // The corner cell: its outer vertices are transparent, its inner one opaque.
    const auto& corner = renderer.quads2D[0].vertices;
    EXPECT_EQ(corner[0].color, 0x00FFFFFFu);
    EXPECT_EQ(corner[2].color, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(corner[2].x, 10.0f);
    EXPECT_FLOAT_EQ(corner[2].y, 768.0f - 10.0f);
    EXPECT_FLOAT_EQ(corner[2].u, 0.25f);
    // A middle cell is opaque all round.
    for (const auto& vertex : renderer.quads2D[5].vertices)
        EXPECT_EQ(vertex.color, 0xFFFFFFFFu);
}

}  // namespace
