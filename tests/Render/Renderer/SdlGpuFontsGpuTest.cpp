// The renderer's font set: loaded at start-up from the game data's fonts,
// reloaded at other sizes, and kept when a reload fails.
#include <filesystem>

#include <SDL3_ttf/SDL_ttf.h>
#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "GpuRendererFixture.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Text/FontFileCache.h"
#include "RenderLogCapture.h"
#include "Support/TempFolder.h"

namespace {

using vaar::GetRenderer;

const std::filesystem::path kSystemFonts = "/usr/share/fonts/truetype/dejavu";

/// The font set is loaded when the renderer starts: each case starts its own.
class SdlGpuFontsGpuTest : public vaar::test::GpuRendererFixture {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(kSystemFonts / "DejaVuSans.ttf"))
            GTEST_SKIP() << "fonts-dejavu-core is not installed";
        GpuRendererFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        StopRenderer();
    }
    void TearDown() override
    {
        GpuRendererFixture::TearDown();
        Content::Unmount();
        Render::Text::ForgetCachedFontFilesForTests();
    }
    /// The game data's font files, made from the system's DejaVu fonts.
    void MountFonts(bool withLiberationBold)
    {
        const std::pair<const char*, const char*> files[] = {
            {"DejaVuSans.ttf", "DejaVuSans.ttf"},
            {"DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf"},
            {"DejaVuSansMono.ttf", "Cousine-Regular.ttf"},
            {"DejaVuSerif.ttf", "NotoSansTC-Regular.otf"},
            {"DejaVuSerif-Bold.ttf", "NotoSansTC-Bold.otf"},
            {"DejaVuSansCondensed.ttf", "NanumGothic-Regular.ttf"},
            {"DejaVuSerifCondensed.ttf", "NotoSansSC-Regular.otf"},
            {"DejaVuSerifCondensed-Bold.ttf", "NotoSansSC-Bold.otf"},
            {"DejaVuSansMono.ttf", "LiberationSans-Regular.ttf"},
        };
        std::filesystem::create_directories(m_root.Path() / "fonts");
        for (const auto& [from, to] : files)
            std::filesystem::copy_file(kSystemFonts / from, m_root.Path() / "fonts" / to);
        if (withLiberationBold)
            std::filesystem::copy_file(kSystemFonts / "DejaVuSansMono-Bold.ttf",
                                       m_root.Path() / "fonts" / "LiberationSans-Bold.ttf");
        Content::Mount(m_root.Path());
    }

    vaar::test::TempFolder m_root;
};

TEST_F(SdlGpuFontsGpuTest, StartUpLoadsTheFontsAndAFailedReloadKeepsThem)
{
    MountFonts(false);
    ASSERT_TRUE(StartRenderer());
    vaar::IVaarRenderer& renderer = GetRenderer();
    TTF_Font* regular = renderer.GetTtfFont();
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(renderer.GetTtfFontBold(), nullptr);
    ASSERT_NE(renderer.GetTtfFontBig(), nullptr);
    ASSERT_NE(renderer.GetTtfFontFixed(), nullptr);
    EXPECT_EQ(TTF_GetFontSize(regular), 12.0f);
    EXPECT_EQ(TTF_GetFontSize(renderer.GetTtfFontBig()), 16.0f);

    ASSERT_TRUE(renderer.ReloadTtfFonts("DejaVu Sans", 20.0f, 30.0f, 22.0f));
    EXPECT_EQ(TTF_GetFontSize(renderer.GetTtfFont()), 20.0f);
    EXPECT_EQ(TTF_GetFontSize(renderer.GetTtfFontFixed()), 22.0f);

    // Text drawn with the reloaded fonts still lays out in the engine.
    TTF_Text* text = TTF_CreateText(renderer.GetTextEngine(), renderer.GetTtfFontBold(), "Vaar", 0);
    ASSERT_NE(text, nullptr);
    int width = 0;
    int height = 0;
    EXPECT_TRUE(TTF_GetTextSize(text, &width, &height));
    EXPECT_GT(width, 0);
    TTF_DestroyText(text);

    TTF_Font* before = renderer.GetTtfFont();
    vaar::test::RenderLogCapture log;
    EXPECT_FALSE(renderer.ReloadTtfFonts("Liberation Sans", 14.0f, 28.0f, 14.0f));
    EXPECT_EQ(log.Count("error", "path='fonts/LiberationSans-Bold.ttf' failed"), 1u) << log.Text();
    EXPECT_EQ(renderer.GetTtfFont(), before);
    EXPECT_EQ(TTF_GetFontSize(renderer.GetTtfFont()), 20.0f);
}

TEST_F(SdlGpuFontsGpuTest, AFirstRunWithoutFontsStartsWithNoneAndLoadsThemLater)
{
    vaar::test::RenderLogCapture log;
    ASSERT_TRUE(StartRenderer());
    EXPECT_EQ(log.Count("warning", "SDL_ttf -- fonts not loaded yet (first run?); loading them after the download"),
              1u)
        << log.Text();
    vaar::IVaarRenderer& renderer = GetRenderer();
    EXPECT_EQ(renderer.GetTtfFont(), nullptr);
    EXPECT_EQ(renderer.GetTtfFontFixed(), nullptr);

    MountFonts(true);
    ASSERT_TRUE(renderer.ReloadTtfFonts("Liberation Sans", 16.0f, 32.0f, 18.0f));
    EXPECT_NE(renderer.GetTtfFont(), nullptr);
    EXPECT_EQ(TTF_GetFontSize(renderer.GetTtfFontBig()), 32.0f);
}

}  // namespace
