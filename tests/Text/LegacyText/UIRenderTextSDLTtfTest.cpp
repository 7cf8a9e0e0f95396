#include "Text/LegacyText/UIRenderTextSDLTtf.h"

#include <memory>
#include <string>
#include <vector>

#include <SDL3_ttf/SDL_ttf.h>
#include <gtest/gtest.h>

#include "Core/LegacyFonts/LegacyFonts.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Renderer/Overlay2DRecorder.h"
#include "Render/Renderer/RendererAccess.h"
#include "Support/LogCapture.h"
#include "Support/RecordingRenderer.h"
#include "Support/SystemFont.h"
#include "Text/LegacyText/CutStr.h"
#include "UI/Scaling/ScaleRules.h"
#include "UI/Scaling/Transform.h"

namespace {

/// Keeps the texts handed to it.
class TextRecords final : public Render::Renderer::IOverlay2DRecorder {
public:
    void RecordText(const Render::Renderer::RecordedText& text) override
    {
        records.push_back(text);
        utf8.emplace_back(text.text, text.length);
    }
    void RecordQuad(const Render::Renderer::RecordedQuad&) override {}
    void RecordBitmap(const Render::Renderer::RecordedBitmap&) override {}
    std::vector<Render::Renderer::RecordedText> records;
    std::vector<std::string> utf8;
};

// Stand-ins for the legacy handles: only their addresses are compared.
char s_handles[4];

HFONT__* Handle(int role)
{
    return reinterpret_cast<HFONT__*>(&s_handles[role]);
}

class UIRenderTextSDLTtfTest : public vaar::test::SystemFontTest {
protected:
    void SetUp() override
    {
        SystemFontTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The surface engine lays texts out without a GPU.
        m_engine = TTF_CreateSurfaceTextEngine();
        ASSERT_NE(m_engine, nullptr);
        renderer.textEngine = m_engine;
        renderer.fonts[0] = font;
        renderer.fonts[1] = boldFont;
        renderer.cachedWindowHeight = 480;
        vaar::SetRendererOverride(&renderer);
        g_hFont = Handle(0);
        g_hFontBold = Handle(1);
        g_hFontBig = Handle(2);
        g_hFixFont = Handle(3);
        // One window pixel per legacy unit, type at its largest size.
        UI::Scaling::SetActiveTransform({1.0f, 1.0f, 0.0f, 0.0f, 2.25f});
        Render::Drawing::ResetLegacyStateCacheForTests();
        ASSERT_TRUE(text.Create(nullptr));
    }
    void TearDown() override
    {
        text.Release();
        CUIRenderText::GetInstance().Release();
        vaar::SetRendererOverride(nullptr);
        g_hFont = g_hFontBold = g_hFontBig = g_hFixFont = nullptr;
        UI::Scaling::ResetScalingForTests();
        if (m_engine != nullptr)
            TTF_DestroySurfaceTextEngine(m_engine);
        SystemFontTest::TearDown();
    }

    /// SDL_ttf's own width of a UTF-8 text in a font.
    static int PixelWidth(TTF_Font* of, const char* utf8)
    {
        int width = 0;
        int height = 0;
        EXPECT_TRUE(TTF_GetStringSize(of, utf8, 0, &width, &height));
        return width;
    }

    vaar::test::RecordingRenderer renderer;
    CUIRenderTextSDLTtf text;

private:
    TTF_TextEngine* m_engine = nullptr;
};

TEST_F(UIRenderTextSDLTtfTest, CreateNeedsTheRenderersEngineAndFont)
{
    vaar::test::LogCapture log("render");
    CUIRenderTextSDLTtf other;
    renderer.fonts[0] = nullptr;
    EXPECT_FALSE(other.Create(nullptr));
    renderer.textEngine = nullptr;
    EXPECT_FALSE(other.Create(nullptr));
    EXPECT_EQ(log.CountExact("error", "CUIRenderTextSDLTtf::Create -- no TTF font available"), 1u) << log.Text();
    EXPECT_EQ(log.CountExact("error", "CUIRenderTextSDLTtf::Create -- no TTF text engine available"), 1u)
        << log.Text();
    // The facade makes this implementation, and keeps none when it fails.
    CUIRenderText& facade = CUIRenderText::GetInstance();
    EXPECT_FALSE(facade.Create(nullptr));
    EXPECT_FALSE(facade.HasImplementation());
}

TEST_F(UIRenderTextSDLTtfTest, TheFacadeMakesItByDefault)
{
    CUIRenderText& facade = CUIRenderText::GetInstance();
    ASSERT_TRUE(facade.Create(nullptr));
    facade.SetFont(g_hFont);
    EXPECT_EQ(facade.MeasureText(L"Gate", 4).cx, PixelWidth(font, "Gate"));
}

TEST_F(UIRenderTextSDLTtfTest, MeasuresOnlyTheCharactersAsked)
{
    EXPECT_EQ(text.MeasureText(L"", 0).cx, 0);
    EXPECT_EQ(text.MeasureText(L"Gate", 0).cx, 0);
    EXPECT_EQ(text.MeasureText(nullptr, 4).cx, 0);
    const tagSIZE two = text.MeasureText(L"Gate", 2);
    EXPECT_EQ(two.cx, PixelWidth(font, "Ga"));
    EXPECT_GT(two.cy, 0);
    // A length past the text's end stops at its terminator.
    EXPECT_EQ(text.MeasureText(L"Ga", 1000).cx, two.cx);
}

TEST_F(UIRenderTextSDLTtfTest, SizesFollowTheTransformAndTheRole)
{
    const int wide = text.MeasureText(L"Gate", 4).cx;
    UI::Scaling::SetActiveTransform({2.0f, 2.0f, 0.0f, 0.0f, 2.25f});
    EXPECT_EQ(text.MeasureText(L"Gate", 4).cx, (wide + 1) / 2);
    // The smallest type of the regular role: 11 of 16 points.
    UI::Scaling::SetActiveTransform({1.0f, 1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(text.MeasureText(L"Gate", 4).cx, wide * 11.0 / 16.0, 0.51);
    text.SetFont(g_hFontBold);
    EXPECT_EQ(text.Role(), UI::Scaling::FontRole::Bold);
    UI::Scaling::SetActiveTransform({1.0f, 1.0f, 0.0f, 0.0f, 2.25f});
    EXPECT_EQ(text.MeasureText(L"Gate", 4).cx, PixelWidth(boldFont, "Gate"));
    // A role whose font is not open measures with the regular font.
    text.SetFont(g_hFontBig);
    EXPECT_EQ(text.MeasureText(L"Gate", 4).cx, wide);
    text.SetFont(nullptr);
    EXPECT_EQ(text.Role(), UI::Scaling::FontRole::Regular);
}

TEST_F(UIRenderTextSDLTtfTest, TextsThatAreNotUnicodeAreNeitherMeasuredNorDrawn)
{
    const wchar_t surrogate[] = {L'a', static_cast<wchar_t>(0xD800), L'b', 0};
    const wchar_t beyond[] = {L'a', static_cast<wchar_t>(0x110000), 0};
    EXPECT_EQ(text.MeasureText(surrogate, 3).cx, 0);
    EXPECT_EQ(text.MeasureText(beyond, 2).cx, 0);
    TextRecords records;
    Render::Renderer::Overlay2DRecordScope scope(&records);
    tagSIZE size{-1, -1};
    text.RenderText(0, 0, surrogate, 0, 0, 1, &size);
    EXPECT_TRUE(records.records.empty());
    EXPECT_EQ(size.cx, -1);
}

struct AlignmentCase {
    const char* name;
    int alignment;
    int boxWidth;
    float boxX;   // of x = 100, in units of the text width w and box width b
    float textX;  // relative to x
    bool centred;
    bool right;
};

class TextAlignmentTest : public UIRenderTextSDLTtfTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(TextAlignmentTest, PlacesTheBoxAndTheTextInIt)
{
    const AlignmentCase& c = GetParam();
    TextRecords records;
    tagSIZE size{};
    {
        Render::Renderer::Overlay2DRecordScope scope(&records);
        text.RenderText(100, 50, L"Gate", c.boxWidth, 0, c.alignment, &size);
    }
    ASSERT_EQ(records.records.size(), 1u);
    const auto& record = records.records[0];
    const float w = static_cast<float>(PixelWidth(font, "Gate"));
    const float b = c.boxWidth > 0 ? static_cast<float>(c.boxWidth) : w;
    float boxX = 100.0f;
    if (c.alignment == 8)
        boxX -= b / 2.0f;
    if (c.alignment == 7)
        boxX -= b;
    float offset = 0.0f;
    if (c.centred)
        offset = (b - w) / 2.0f;
    if (c.right)
        offset = b - w;
    EXPECT_FLOAT_EQ(record.x, boxX);
    EXPECT_FLOAT_EQ(record.y, 50.0f);
    EXPECT_FLOAT_EQ(record.width, b);
    EXPECT_FLOAT_EQ(record.textX, boxX + offset);
    EXPECT_EQ(size.cx, static_cast<int>(w));
    EXPECT_EQ(records.utf8[0], "Gate");
    EXPECT_FLOAT_EQ(record.fontSize, 16.0f);
    EXPECT_FALSE(record.bold);
    EXPECT_TRUE(renderer.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignmentTest,
                         ::testing::Values(AlignmentCase{"LeftWithoutBox", 1, 0, 0, 0, false, false},
                                           AlignmentCase{"CentredWithoutBoxStaysAtX", 3, 0, 0, 0, true, false},
                                           AlignmentCase{"CentredOnX", 8, 0, 0, 0, true, false},
                                           AlignmentCase{"CentredInBox", 3, 200, 0, 0, true, false},
                                           AlignmentCase{"CentredOnXInBox", 8, 200, 0, 0, true, false},
                                           AlignmentCase{"RightInBox", 4, 200, 0, 0, false, true},
                                           AlignmentCase{"EndingAtX", 7, 200, 0, 0, false, true},
                                           AlignmentCase{"LeftInBox", 1, 200, 0, 0, false, false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(UIRenderTextSDLTtfTest, TextsWiderThanTheirBoxShrinkToTheMinimumAndNoFurther)
{
    const float w = static_cast<float>(PixelWidth(font, "Gate"));
    TextRecords records;
    {
        Render::Renderer::Overlay2DRecordScope scope(&records);
        text.RenderText(0, 0, L"Gate", static_cast<int>(w * 0.8f), 0, 3, nullptr);
        text.RenderText(0, 0, L"Gate", 2, 0, 3, nullptr);
    }
    ASSERT_EQ(records.records.size(), 2u);
    EXPECT_NEAR(records.records[0].fontSize, 16.0f * static_cast<float>(static_cast<int>(w * 0.8f)) / w, 0.01f);
    EXPECT_FLOAT_EQ(records.records[1].fontSize, 11.0f);
    // It overflows its box: no offset.
    EXPECT_FLOAT_EQ(records.records[1].textX, 0.0f);
}

TEST_F(UIRenderTextSDLTtfTest, BackgroundsFillTheBoxWhenTheyAreNotTransparent)
{
    text.SetBgColor(0x00FFFFFFu);
    text.RenderText(10, 20, L"Gate", 100, 30, 1, nullptr);
    EXPECT_TRUE(renderer.quads2D.empty());
    text.SetBgColor(0x01000000u);
    text.RenderText(10, 20, L"Gate", 100, 30, 1, nullptr);
    ASSERT_EQ(renderer.quads2D.size(), 1u);
    const auto& quad = renderer.quads2D[0];
    EXPECT_EQ(quad.texture, 0u);
    EXPECT_FLOAT_EQ(quad.vertices[0].x, 10.0f);
    EXPECT_FLOAT_EQ(quad.vertices[0].y, 460.0f);
    EXPECT_FLOAT_EQ(quad.vertices[2].x, 110.0f);
    EXPECT_FLOAT_EQ(quad.vertices[2].y, 430.0f);
    EXPECT_EQ(quad.vertices[1].color, 0x01000000u);
}

TEST_F(UIRenderTextSDLTtfTest, WithoutAWindowHeightNothingIsDrawnButTheSizeIsGiven)
{
    renderer.cachedWindowHeight = 0;
    text.SetBgColor(0xFF000000u);
    tagSIZE size{};
    text.RenderText(10, 20, L"Gate", 0, 0, 1, &size);
    EXPECT_TRUE(renderer.quads2D.empty());
    EXPECT_GT(size.cx, 0);
}

TEST_F(UIRenderTextSDLTtfTest, RecordsCarryColoursBoldAndTheLegacyBlend)
{
    text.SetFont(g_hFontBold);
    text.SetTextColor(1, 2, 3, 4);
    text.SetBgColor(0x80000000u);
    EnableAlphaBlend();
    TextRecords records;
    {
        Render::Renderer::Overlay2DRecordScope scope(&records);
        text.RenderText(0, 0, L"Gate", 0, 0, 1, nullptr);
    }
    ASSERT_EQ(records.records.size(), 1u);
    EXPECT_TRUE(records.records[0].bold);
    EXPECT_EQ(records.records[0].color, 0x04030201u);
    EXPECT_EQ(records.records[0].background, 0x80000000u);
    EXPECT_EQ(records.records[0].blend, 1);
    EXPECT_EQ(text.GetTextColor(), 0x04030201u);
}

TEST_F(UIRenderTextSDLTtfTest, LineHeightsComeFromTheRolesFont)
{
    EXPECT_FLOAT_EQ(CUIRenderTextSDLTtf::LineHeightPx(UI::Scaling::FontRole::Regular),
                    static_cast<float>(TTF_GetFontHeight(font)));
    UI::Scaling::SetActiveTransform({2.0f, 2.0f, 0.0f, 0.0f, 2.25f});
    EXPECT_EQ(CUIRenderTextSDLTtf::LineHeight(UI::Scaling::FontRole::Bold), (TTF_GetFontHeight(boldFont) + 1) / 2);
    renderer.fonts[0] = nullptr;
    renderer.fonts[1] = nullptr;
    EXPECT_FLOAT_EQ(CUIRenderTextSDLTtf::LineHeightPx(UI::Scaling::FontRole::Bold), 0.0f);
}

TEST_F(UIRenderTextSDLTtfTest, ReleaseForgetsTheCachedTextsAndTheRole)
{
    text.SetFont(g_hFontBold);
    (void)text.MeasureText(L"Gate", 4);
    EXPECT_EQ(text.CachedTexts(), 1u);
    text.Release();
    EXPECT_EQ(text.CachedTexts(), 0u);
    EXPECT_EQ(text.Role(), UI::Scaling::FontRole::Regular);
    EXPECT_EQ(text.MeasureText(L"Gate", 4).cx, 0);
}

TEST_F(UIRenderTextSDLTtfTest, CutStrWrapsByTheMeasuredWidth)
{
    CUIRenderText& facade = CUIRenderText::GetInstance();
    ASSERT_TRUE(facade.Create(nullptr));
    const int first = facade.MeasureText(L"Northern", 8).cx;
    const int both = facade.MeasureText(L"Northern gate", 13).cx;
    // Wide enough for the first word, not for both.
    const int width = (first + both) / 2 + 5;
    ASSERT_LT(first, width - 5);
    wchar_t lines[4][32] = {};
    ASSERT_EQ(CutStr(L"Northern gate", &lines[0][0], width, 4, 32, 0), 2);
    EXPECT_EQ(std::wstring(lines[0]), L"Northern");
    EXPECT_EQ(std::wstring(lines[1]), L" gate");
    EXPECT_EQ(CutText3(L"Northern gate", &lines[0][0], width, 4, 32, 0, 99), 2);
}

}  // namespace
