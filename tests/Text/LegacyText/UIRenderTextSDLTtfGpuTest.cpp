// Legacy text drawn through the renderer's fonts on the GPU: colour,
// background and alignment read back from the frame, and a font reload.
#include <filesystem>
#include <string>
#include <utility>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include "../../Render/Renderer/GpuRendererFixture.h"
#include "Core/Shell/WindowState.h"
#include "Data/Content/Content.h"
#include "Render/Drawing/BitmapPrimitives.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Text/FontFileCache.h"
#include "Support/TempFolder.h"
#include "Text/LegacyText/UIRenderText.h"
#include "UI/Scaling/ScaleRules.h"
#include "UI/Scaling/Transform.h"

namespace {

using vaar::test::PixelAt;
using vaar::test::Rgb;

constexpr int kWindowWidth = 320;
constexpr int kWindowHeight = 240;
const std::filesystem::path kSystemFonts = "/usr/share/fonts/truetype/dejavu";

struct Box {
    int left;
    int top;
    int right;  // exclusive
    int bottom;
};

/// Pixels where green clearly beats the other channels.
bool IsGlyph(const Rgb& pixel)
{
    return pixel[1] > 120 && pixel[1] > pixel[0] + 60 && pixel[1] > pixel[2] + 60;
}

bool IsBackground(const Rgb& pixel)
{
    return pixel[2] > 200 && pixel[0] < 40 && pixel[1] < 40;
}

/// The columns holding glyph pixels inside the box, and whether any glyph
/// pixel lies outside it.
struct GlyphSpan {
    int first = -1;
    int last = -1;
    bool outside = false;
};

GlyphSpan FindGlyphs(const vaar::FramePixels& frame, const Box& box)
{
    GlyphSpan span;
    for (int y = 0; y < static_cast<int>(frame.height); ++y) {
        for (int x = 0; x < static_cast<int>(frame.width); ++x) {
            if (!IsGlyph(PixelAt(frame, x, y)))
                continue;
            if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) {
                span.outside = true;
                continue;
            }
            span.first = span.first < 0 ? x : std::min(span.first, x);
            span.last = std::max(span.last, x);
        }
    }
    return span;
}

class UIRenderTextSDLTtfGpuTest : public vaar::test::GpuRendererFixture {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(kSystemFonts / "DejaVuSans.ttf"))
            GTEST_SKIP() << "fonts-dejavu-core is not installed";
        GpuRendererFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        MountFonts();
        ASSERT_TRUE(vaar::GetRenderer().ReloadTtfFonts("DejaVu Sans", 16.0f, 32.0f, 18.0f));
        ASSERT_TRUE(SDL_SetWindowSize(Window(), kWindowWidth, kWindowHeight));
        SDL_SyncWindow(Window());
        SDL_PumpEvents();
        WindowWidth = OpenglWindowWidth = kWindowWidth;
        WindowHeight = OpenglWindowHeight = kWindowHeight;
        // One window pixel per legacy unit, type at its largest size.
        UI::Scaling::SetActiveTransform({1.0f, 1.0f, 0.0f, 0.0f, 2.25f});
        Render::Drawing::ResetLegacyStateCacheForTests();
        CUIRenderText& text = CUIRenderText::GetInstance();
        ASSERT_TRUE(text.Create(nullptr));
        text.SetFont(nullptr);
    }
    void TearDown() override
    {
        CUIRenderText::GetInstance().Release();
        WindowWidth = OpenglWindowWidth = 1024;
        WindowHeight = OpenglWindowHeight = 768;
        UI::Scaling::ResetScalingForTests();
        Render::Drawing::ResetLegacyStateCacheForTests();
        GpuRendererFixture::TearDown();
        // The fonts read their files from the cache: close them first.
        if (!IsSkipped())
            StopRenderer();
        Content::Unmount();
        Render::Text::ForgetCachedFontFilesForTests();
    }

    /// Every file the font set opens, made from the system's DejaVu fonts.
    void MountFonts()
    {
        const std::pair<const char*, const char*> files[] = {
            {"DejaVuSans.ttf", "DejaVuSans.ttf"},
            {"DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf"},
            {"DejaVuSansMono.ttf", "Cousine-Regular.ttf"},
            {"DejaVuSans.ttf", "NotoSansTC-Regular.otf"},
            {"DejaVuSans-Bold.ttf", "NotoSansTC-Bold.otf"},
            {"DejaVuSans.ttf", "NanumGothic-Regular.ttf"},
            {"DejaVuSans.ttf", "NotoSansSC-Regular.otf"},
            {"DejaVuSans-Bold.ttf", "NotoSansSC-Bold.otf"},
        };
        std::filesystem::create_directories(m_root.Path() / "fonts");
        for (const auto& [from, to] : files)
            std::filesystem::copy_file(kSystemFonts / from, m_root.Path() / "fonts" / to);
        Content::Mount(m_root.Path());
    }

    /// One frame with one text in green on a blue box.
    vaar::FramePixels DrawText(int x, int y, const wchar_t* label, int boxWidth, int boxHeight, int alignment,
                               tagSIZE* size = nullptr)
    {
        return Frame([=](vaar::IVaarRenderer&) {
            Render::Drawing::ResetLegacyState();
            BeginBitmap();
            CUIRenderText& text = CUIRenderText::GetInstance();
            text.SetTextColor(0, 255, 0, 255);
            text.SetBgColor(0, 0, 255, 255);
            text.RenderText(x, y, label, boxWidth, boxHeight, alignment, size);
            EndBitmap();
        });
    }

    vaar::test::TempFolder m_root{"vaar-legacy-text-gpu"};
};

struct AlignmentCase {
    const char* name;
    int alignment;
    int boxLeft;          // of a 120-wide box for x = 160
    const char* placing;  // where the glyphs sit in the box: "left", "centre", "right"
};

class TextAlignmentGpuTest : public UIRenderTextSDLTtfGpuTest,
                             public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(TextAlignmentGpuTest, GlyphsAreDrawnInColourInsideTheirBox)
{
    const AlignmentCase& c = GetParam();
    const Box box{c.boxLeft, 100, c.boxLeft + 120, 130};
    const vaar::FramePixels frame = DrawText(160, 100, L"Vaar", 120, 30, c.alignment);
    // The background fills the box.
    EXPECT_TRUE(IsBackground(PixelAt(frame, box.left + 1, box.top + 1)));
    EXPECT_TRUE(IsBackground(PixelAt(frame, box.right - 2, box.bottom - 2)));
    EXPECT_FALSE(IsBackground(PixelAt(frame, box.left - 2, box.top + 1)));
    EXPECT_FALSE(IsBackground(PixelAt(frame, box.right + 1, box.top + 1)));
    const GlyphSpan glyphs = FindGlyphs(frame, box);
    ASSERT_GE(glyphs.first, 0) << "no glyph pixels inside the box";
    EXPECT_FALSE(glyphs.outside);
    const int textWidth = CUIRenderText::GetInstance().MeasureText(L"Vaar", 4).cx;
    const std::string placing = c.placing;
    int expectedLeft = box.left;
    if (placing == "centre")
        expectedLeft = box.left + (120 - textWidth) / 2;
    if (placing == "right")
        expectedLeft = box.right - textWidth;
    EXPECT_NEAR(glyphs.first, expectedLeft, 3);
    EXPECT_LE(glyphs.last, expectedLeft + textWidth + 1);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignmentGpuTest,
                         ::testing::Values(AlignmentCase{"Left", 1, 160, "left"},
                                           AlignmentCase{"CentredInABoxAtX", 3, 160, "centre"},
                                           AlignmentCase{"CentredOnX", 8, 100, "centre"},
                                           AlignmentCase{"RightInABoxAtX", 4, 160, "right"},
                                           AlignmentCase{"EndingAtX", 7, 40, "right"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(UIRenderTextSDLTtfGpuTest, AfterAFontReloadTextsUseTheNewFonts)
{
    tagSIZE before{};
    const vaar::FramePixels small = DrawText(10, 10, L"Vaar", 0, 0, 1, &before);
    const GlyphSpan smallGlyphs = FindGlyphs(small, {0, 0, kWindowWidth, kWindowHeight});
    ASSERT_GE(smallGlyphs.first, 0);

    // As the shell rebuilds the fonts: release, reload, create again.
    CUIRenderText& text = CUIRenderText::GetInstance();
    text.Release();
    ASSERT_TRUE(vaar::GetRenderer().ReloadTtfFonts("DejaVu Sans", 32.0f, 64.0f, 36.0f));
    ASSERT_TRUE(text.Create(nullptr));
    tagSIZE after{};
    const vaar::FramePixels large = DrawText(10, 10, L"Vaar", 0, 0, 1, &after);
    const GlyphSpan largeGlyphs = FindGlyphs(large, {0, 0, kWindowWidth, kWindowHeight});
    ASSERT_GE(largeGlyphs.first, 0);
    EXPECT_GT(after.cx, before.cx * 3 / 2);
    EXPECT_GT(largeGlyphs.last - largeGlyphs.first, (smallGlyphs.last - smallGlyphs.first) * 3 / 2);
}

TEST_F(UIRenderTextSDLTtfGpuTest, ABadTextDrawsNothingAndBreaksNothing)
{
    const wchar_t surrogate[] = {L'V', static_cast<wchar_t>(0xDC00), 0};
    const std::wstring longLabel(5000, L'W');
    const vaar::FramePixels frame = Frame([&](vaar::IVaarRenderer&) {
        Render::Drawing::ResetLegacyState();
        BeginBitmap();
        CUIRenderText& text = CUIRenderText::GetInstance();
        text.SetTextColor(0, 255, 0, 255);
        text.RenderText(10, 10, surrogate);
        text.RenderText(10, 10, L"");
        text.RenderText(10, 10, nullptr);
        text.RenderText(10, 200, longLabel.c_str());
        text.RenderText(10, 170, L"\x01\x02\t\r\n");
        EndBitmap();
    });
    EXPECT_EQ(FindGlyphs(frame, {0, 0, kWindowWidth, 150}).first, -1);
    EXPECT_GE(FindGlyphs(frame, {0, 150, kWindowWidth, kWindowHeight}).first, 0);
}

}  // namespace
