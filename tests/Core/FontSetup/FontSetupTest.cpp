#include "Core/FontSetup/FontSetup.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "Core/FontSetup/FontPointSizes.h"
#include "Core/LegacyFonts/LegacyFonts.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Support/NullRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Support/FontDataRoot.h"
#include "Text/Gdi/GdiText.h"
#include "Text/LegacyText/UIRenderText.h"
#include "Text/LegacyText/UIRenderTextGdi.h"

namespace {

using Core::LegacyFonts::FontRole;

// A renderer that answers the font operations as told and remembers the
// reloads it was asked for.
class FontRenderer final : public vaar::test::NullRenderer {
public:
    struct Reload {
        std::string family;
        float normal;
        float big;
        float fixed;
        bool legacyTextAlive;  // whether the legacy text existed during the reload
    };
    std::vector<Reload> reloads;
    bool reloadSucceeds = true;
    TTF_Font* regular = nullptr;

    bool ReloadTtfFonts(std::string_view family, float normal, float big, float fixed) override
    {
        reloads.push_back({std::string(family), normal, big, fixed, CUIRenderText::GetInstance().HasImplementation()});
        return reloadSucceeds;
    }
    TTF_Font* GetTtfFont() override { return regular; }

};

/// Height in pixels of a legacy font as the GDI emulation made it.
int HeightOf(HFONT__* font)
{
    HDC__* dc = CreateCompatibleDC(nullptr);
    (void)SelectObject(dc, font);
    tagSIZE size{0, 0};
    (void)GetTextExtentPoint32W(dc, L"Q", 1, &size);
    (void)DeleteDC(dc);
    return size.cy;
}

struct Handles {
    HFONT__* regular;
    HFONT__* bold;
    HFONT__* big;
    HFONT__* fixed;
};

Handles Current()
{
    return {g_hFont, g_hFontBold, g_hFontBig, g_hFixFont};
}

class FontSetupTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!vaar::test::FontDataRoot::Available())
            GTEST_SKIP() << "fonts-dejavu-core is not installed";
        vaar::SetRendererOverride(&m_renderer);
        // The legacy text that measures with the GDI emulation: this renderer
        // has no text engine for the one that draws.
        CUIRenderText::SetImplementationFactory([] { return std::make_unique<Text::LegacyText::CUIRenderTextGdi>(); });
        Core::FontSetup::SetFontFamilyProvider([this] { return m_family; });
        Core::FontSetup::SetCachedFontPointSizeProvider([this](FontRole role) { return m_sizes[static_cast<int>(role)]; });
        Core::FontSetup::SetFontsRebuiltHook([this] { ++m_rebuilt; });
        ASSERT_TRUE(Core::FontSetup::SetUpLegacyFonts());
    }
    void TearDown() override
    {
        Core::FontSetup::TearDownLegacyFonts();
        Core::FontSetup::SetFontsRebuiltHook(nullptr);
        Core::FontSetup::SetCachedFontPointSizeProvider(nullptr);
        Core::FontSetup::SetFontFamilyProvider(nullptr);
        CUIRenderText::SetImplementationFactory(nullptr);
        vaar::SetRendererOverride(nullptr);
    }

    vaar::test::FontDataRoot m_root;
    FontRenderer m_renderer;
    std::string m_family = "DejaVu Sans";
    int m_sizes[4] = {16, 16, 32, 18};
    int m_rebuilt = 0;
};

TEST_F(FontSetupTest, StartUpMakesFourRolesAtTheCachedSizesAndSelectsTheRegularFont)
{
    const Handles handles = Current();
    EXPECT_EQ(HeightOf(handles.regular), 16);
    EXPECT_EQ(HeightOf(handles.bold), 16);
    EXPECT_EQ(HeightOf(handles.big), 32);
    EXPECT_EQ(HeightOf(handles.fixed), 18);
    EXPECT_TRUE(CUIRenderText::GetInstance().HasImplementation());
    EXPECT_EQ(CUIRenderText::GetInstance().MeasureText(L"Q", 1).cy, 16);
    // Bold is the family's bold face: wider than the regular one.
    HDC__* dc = CreateCompatibleDC(nullptr);
    tagSIZE regular{};
    tagSIZE bold{};
    (void)SelectObject(dc, handles.regular);
    (void)GetTextExtentPoint32W(dc, L"Bold text", -1, &regular);
    (void)SelectObject(dc, handles.bold);
    (void)GetTextExtentPoint32W(dc, L"Bold text", -1, &bold);
    (void)DeleteDC(dc);
    EXPECT_GT(bold.cx, regular.cx);
    EXPECT_TRUE(m_renderer.reloads.empty());
}

TEST_F(FontSetupTest, ARebuildReplacesAllFourHandlesAndReloadsTheRendererWithoutLegacyText)
{
    const Handles old = Current();
    m_sizes[0] = 20;
    m_sizes[2] = 40;
    m_sizes[3] = 23;
    ReinitializeFonts();

    const Handles fresh = Current();
    for (HFONT__* handle : {fresh.regular, fresh.bold, fresh.big, fresh.fixed}) {
        ASSERT_NE(handle, nullptr);
        for (HFONT__* previous : {old.regular, old.bold, old.big, old.fixed})
            EXPECT_NE(handle, previous);
    }
    EXPECT_EQ(HeightOf(fresh.regular), 20);
    EXPECT_EQ(HeightOf(fresh.bold), 20);
    EXPECT_EQ(HeightOf(fresh.big), 40);
    EXPECT_EQ(HeightOf(fresh.fixed), 23);

    ASSERT_EQ(m_renderer.reloads.size(), 1u);
    const FontRenderer::Reload& reload = m_renderer.reloads[0];
    EXPECT_EQ(reload.family, "DejaVu Sans");
    EXPECT_EQ(reload.normal, 20.0f);
    EXPECT_EQ(reload.big, 40.0f);
    EXPECT_EQ(reload.fixed, 23.0f);
    EXPECT_FALSE(reload.legacyTextAlive);

    // The legacy text is back, on the new regular font.
    EXPECT_TRUE(CUIRenderText::GetInstance().HasImplementation());
    EXPECT_EQ(CUIRenderText::GetInstance().MeasureText(L"Q", 1).cy, 20);
    EXPECT_EQ(m_rebuilt, 1);
}

TEST_F(FontSetupTest, AFailedRendererReloadIsLoggedAndTheLegacyFontsAreStillRebuilt)
{
    vaar::test::LogCapture log("render");
    m_renderer.reloadSucceeds = false;
    const Handles old = Current();
    m_sizes[0] = 12;
    ReinitializeFonts();
    EXPECT_EQ(log.CountExact("error", "SDL_ttf -- keeping the previous font set after reload failure"), 1u) << log.Text();
    EXPECT_NE(g_hFont, old.regular);
    EXPECT_EQ(CUIRenderText::GetInstance().MeasureText(L"Q", 1).cy, 12);
    EXPECT_EQ(m_rebuilt, 1);
}

TEST_F(FontSetupTest, LegacyFontsThatCannotBeMadeChangeNothing)
{
    vaar::test::LogCapture log("render");
    const Handles old = Current();
    CUIRenderText::GetInstance().SetFont(old.big);
    m_family = "Liberation Sans";  // its files are not in the data root
    m_sizes[0] = 30;
    ReinitializeFonts();

    EXPECT_EQ(log.CountExact("error", "GDI -- failed to create bundled font roles during live reload"), 1u) << log.Text();
    const Handles now = Current();
    EXPECT_EQ(now.regular, old.regular);
    EXPECT_EQ(now.bold, old.bold);
    EXPECT_EQ(now.big, old.big);
    EXPECT_EQ(now.fixed, old.fixed);
    EXPECT_TRUE(m_renderer.reloads.empty());
    EXPECT_EQ(m_rebuilt, 0);
    // The legacy text was left alone, its font choice included.
    EXPECT_EQ(CUIRenderText::GetInstance().MeasureText(L"Q", 1).cy, 32);
}

TEST_F(FontSetupTest, TeardownReleasesTheLegacyTextAndEmptiesTheHandles)
{
    Core::FontSetup::TearDownLegacyFonts();
    EXPECT_FALSE(CUIRenderText::GetInstance().HasImplementation());
    const Handles now = Current();
    EXPECT_EQ(now.regular, nullptr);
    EXPECT_EQ(now.bold, nullptr);
    EXPECT_EQ(now.big, nullptr);
    EXPECT_EQ(now.fixed, nullptr);
}

TEST_F(FontSetupTest, StartUpWithoutUsableFontsStillCreatesTheLegacyText)
{
    Core::FontSetup::TearDownLegacyFonts();
    vaar::test::LogCapture log("render");
    m_family = "Liberation Sans";
    EXPECT_FALSE(Core::FontSetup::SetUpLegacyFonts());
    EXPECT_EQ(g_hFont, nullptr);
    EXPECT_TRUE(CUIRenderText::GetInstance().HasImplementation());
    EXPECT_EQ(CUIRenderText::GetInstance().MeasureText(L"Q", 1).cx, 0);
    EXPECT_EQ(log.CountExact("error", "GDI -- failed to create bundled font roles at start-up; legacy text is measured "
                                 "without them"),
              1u)
        << log.Text();
}

struct EnsureCase {
    const char* name;
    bool hasRegularFont;
    bool reloadSucceeds;
    bool expectedResult;
    std::size_t expectedReloads;
    std::size_t expectedReportLines;
};

const EnsureCase kEnsureCases[] = {
    {"FontsAlreadyLoadedNeedNoReload", true, false, true, 0, 0},
    {"MissingFontsAreReloaded", false, true, true, 1, 0},
    {"AFailedReloadStopsTheStartUp", false, false, false, 1, 1},
};

class EnsureRendererFontsTest : public FontSetupTest, public testing::WithParamInterface<EnsureCase> {};

TEST_P(EnsureRendererFontsTest, ReloadsOnlyWhenTheRendererHasNoRegularFont)
{
    const EnsureCase& c = GetParam();
    int font = 0;
    m_renderer.regular = c.hasRegularFont ? reinterpret_cast<TTF_Font*>(&font) : nullptr;
    m_renderer.reloadSucceeds = c.reloadSucceeds;
    m_sizes[0] = 24;
    m_sizes[2] = 48;
    m_sizes[3] = 27;
    vaar::test::LogCapture report("core");
    EXPECT_EQ(Core::FontSetup::EnsureRendererFonts(), c.expectedResult);
    ASSERT_EQ(m_renderer.reloads.size(), c.expectedReloads);
    if (!m_renderer.reloads.empty()) {
        EXPECT_EQ(m_renderer.reloads[0].family, "DejaVu Sans");
        EXPECT_EQ(m_renderer.reloads[0].normal, 24.0f);
        EXPECT_EQ(m_renderer.reloads[0].big, 48.0f);
        EXPECT_EQ(m_renderer.reloads[0].fixed, 27.0f);
    }
    EXPECT_EQ(report.CountExact("info", "> The fonts in fonts/ could not be loaded after the download."),
              c.expectedReportLines)
        << report.Text();
}

INSTANTIATE_TEST_SUITE_P(Cases, EnsureRendererFontsTest, testing::ValuesIn(kEnsureCases),
                         [](const testing::TestParamInfo<EnsureCase>& test) { return test.param.name; });

}  // namespace
