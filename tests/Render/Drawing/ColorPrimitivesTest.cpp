#include "Render/Drawing/ColorPrimitives.h"

#include <vector>

#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "OverlayRecords.h"

namespace {

class ColorPrimitivesTest : public vaar::test::DrawingFixture {};

TEST_F(ColorPrimitivesTest, AFullScreenQuadCoversTheWindowFlippedInY)
{
    RenderColorQuadARGB(0.0f, 0.0f, 640.0f, 480.0f, 0x80FF0000u);
    ASSERT_EQ(renderer.quads2D.size(), 1u);
    const auto& quad = renderer.quads2D[0];
    EXPECT_EQ(quad.texture, 0u);
    const float expected[4][2] = {{0, 768}, {0, 0}, {1024, 0}, {1024, 768}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(quad.vertices[i].x, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(quad.vertices[i].y, expected[i][1]) << i;
        EXPECT_EQ(quad.vertices[i].color, 0x800000FFu);
    }
    EXPECT_FALSE(TextureEnable);
}

TEST_F(ColorPrimitivesTest, UnderARecorderQuadsBecomeRecordsWithTheLegacyBlend)
{
    Render::Drawing::ResetLegacyState();
    renderer.Clear();
    vaar::test::OverlayRecords records;
    {
        Render::Renderer::Overlay2DRecordScope scope(&records);
        EnableAlphaBlend();
        RenderColorQuadARGB(10.0f, 20.0f, 30.0f, 40.0f, 0x80FF0000u);
        DisableAlphaBlend();
        RenderColorQuadARGB(0.0f, 0.0f, 1.0f, 1.0f, 0x11223344u);
        EnableAlphaTest();
        RenderColorQuadARGB(0.0f, 0.0f, 1.0f, 1.0f, 0u);
    }
    EXPECT_TRUE(renderer.quads2D.empty());
    ASSERT_EQ(records.quads.size(), 3u);
    EXPECT_FLOAT_EQ(records.quads[0].x, 16.0f);
    EXPECT_FLOAT_EQ(records.quads[0].y, 32.0f);
    EXPECT_FLOAT_EQ(records.quads[0].width, 48.0f);
    EXPECT_FLOAT_EQ(records.quads[0].height, 64.0f);
    EXPECT_EQ(records.quads[0].color, 0x80FF0000u);
    EXPECT_EQ(records.quads[0].blend, 1);
    EXPECT_EQ(records.quads[1].blend, 2);
    EXPECT_EQ(records.quads[2].blend, 0);
    EXPECT_EQ(Render::Renderer::ActiveOverlay2DRecorder(), nullptr);
}

TEST_F(ColorPrimitivesTest, FillsTakeTheirAlphaOrTheSetColour)
{
    RenderColor(0.0f, 0.0f, 10.0f, 10.0f, 0.5f, 0);
    RenderColor(0.0f, 0.0f, 10.0f, 10.0f, 0.5f, 1);
    SetRenderColor(1, 2, 3, 4);
    RenderColor(0.0f, 0.0f, 10.0f, 10.0f, 0.0f, 0);
    ASSERT_EQ(renderer.quads2D.size(), 3u);
    EXPECT_EQ(renderer.quads2D[0].vertices[0].color, 0x7FFFFFFFu);
    EXPECT_EQ(renderer.quads2D[1].vertices[0].color, 0x7F000000u);
    EXPECT_EQ(renderer.quads2D[2].vertices[0].color, 0x04030201u);
    renderer.Clear();
    EndRenderColor();
    EXPECT_EQ(renderer.calls, (std::vector<std::string>{"SetTexture2D 1"}));
    EXPECT_FALSE(TextureEnable);
}

TEST_F(ColorPrimitivesTest, LinesAreQuadsAcrossTheirDirection)
{
    RenderColorLineARGB(10.0f, 10.0f, 10.0f, 10.0f, 2.0f, 0xFFFFFFFFu);
    EXPECT_TRUE(renderer.quads2D.empty());
    UI::Scaling::SetActiveTransform({1.0f, 1.0f, 0.0f, 0.0f, 1.0f});
    RenderColorLineARGB(10.0f, 100.0f, 50.0f, 100.0f, 4.0f, 0xFF00FF00u);
    ASSERT_EQ(renderer.quads2D.size(), 1u);
    const auto& v = renderer.quads2D[0].vertices;
    EXPECT_FLOAT_EQ(v[0].x, 10.0f);
    EXPECT_FLOAT_EQ(v[0].y, 768.0f - 100.0f + 2.0f);
    EXPECT_FLOAT_EQ(v[1].y, 768.0f - 100.0f - 2.0f);
    EXPECT_FLOAT_EQ(v[2].x, 50.0f);
    EXPECT_EQ(v[0].color, 0xFF00FF00u);
}

TEST_F(ColorPrimitivesTest, QuadListsAreOneDraw)
{
    RenderColorQuadsARGB(nullptr, 3);
    const ColorQuad2D flat[2] = {{{0, 10, 10, 0}, {0, 0, 10, 10}, 0xFF0000FFu},
                                 {{20, 30, 30, 20}, {0, 0, 10, 10}, 0xFFFF0000u}};
    RenderColorQuadsARGB(flat, 0);
    EXPECT_TRUE(renderer.quads2D.empty());
    RenderColorQuadsARGB(flat, 2);
    ASSERT_EQ(renderer.quads2D.size(), 1u);
    EXPECT_EQ(renderer.quads2D[0].vertices.size(), 8u);
    EXPECT_EQ(renderer.quads2D[0].vertices[0].color, 0xFFFF0000u);
    EXPECT_EQ(renderer.quads2D[0].vertices[4].color, 0xFF0000FFu);
    const GradientQuad2D gradient = {{0, 10, 10, 0}, {0, 0, 10, 10}, {0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u}};
    RenderGradientQuadsARGB(&gradient, 1);
    ASSERT_EQ(renderer.quads2D.size(), 2u);
    EXPECT_EQ(renderer.quads2D[1].vertices[2].color, 0xFF030000u);
    EXPECT_FLOAT_EQ(renderer.quads2D[1].vertices[2].x, 16.0f);
    EXPECT_FLOAT_EQ(renderer.quads2D[1].vertices[2].y, 768.0f - 16.0f);
}

}  // namespace
