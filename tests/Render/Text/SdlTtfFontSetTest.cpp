#include "Render/Text/SdlTtfFontSet.h"

#include <filesystem>
#include <string>

#include <SDL3_ttf/SDL_ttf.h>
#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Render/Renderer/RenderLogCapture.h"
#include "Render/Text/BundledFonts.h"
#include "Render/Text/FontFileCache.h"
#include "Support/TempFolder.h"

namespace {

using Render::Text::SdlTtfFontRole;
using Render::Text::SdlTtfFontSet;

const std::filesystem::path kSystemFonts = "/usr/share/fonts/truetype/dejavu";

struct FamilyCase {
    const char* name;
    const char* family;
    const char* resolved;
};

class ResolveBundledFamilyTest : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(ResolveBundledFamilyTest, MatchesNamesExactlyAndFallsBackToDejaVuSans)
{
    EXPECT_STREQ(Render::Text::ResolveBundledFamily(GetParam().family).family, GetParam().resolved);
}

INSTANTIATE_TEST_SUITE_P(Names, ResolveBundledFamilyTest,
                         ::testing::Values(FamilyCase{"Empty", "", "DejaVu Sans"},
                                           FamilyCase{"Liberation", "Liberation Sans", "Liberation Sans"},
                                           FamilyCase{"NotoTC", "Noto Sans TC", "Noto Sans TC"},
                                           FamilyCase{"NotoSC", "Noto Sans SC", "Noto Sans SC"},
                                           FamilyCase{"OtherCase", "liberation sans", "DejaVu Sans"},
                                           FamilyCase{"Unknown", "Arial", "DejaVu Sans"},
                                           FamilyCase{"FallbackOnly", "Nanum Gothic", "DejaVu Sans"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A data root whose fonts/ holds every file the set opens, made from the
// system's DejaVu fonts under the game data's names (SDL_ttf reads the
// contents, not the names).
class SdlTtfFontSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(kSystemFonts / "DejaVuSans.ttf"))
            GTEST_SKIP() << "fonts-dejavu-core is not installed";
        ASSERT_TRUE(TTF_Init());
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
            {"DejaVuSansMono-Bold.ttf", "LiberationSans-Bold.ttf"},
        };
        std::filesystem::create_directories(m_root.Path() / "fonts");
        for (const auto& [from, to] : files)
            std::filesystem::copy_file(kSystemFonts / from, m_root.Path() / "fonts" / to);
        Content::Mount(m_root.Path());
    }
    void TearDown() override
    {
        m_set.Close();
        // Each test brings its own files under the same names.
        Render::Text::ForgetCachedFontFilesForTests();
        Content::Unmount();
        TTF_Quit();
    }
    void Remove(const char* file) const { std::filesystem::remove(m_root.Path() / "fonts" / file); }

    vaar::test::TempFolder m_root;
    SdlTtfFontSet m_set;
};

TEST_F(SdlTtfFontSetTest, OpensFourRolesAtTheirSizesWithTheDefaultFallbackChains)
{
    vaar::test::RenderLogCapture log;
    ASSERT_TRUE(m_set.Load("", 16.0f, 32.0f, 18.0f)) << log.Text();
    const float sizes[] = {16.0f, 16.0f, 32.0f, 18.0f};
    for (int role = 0; role < 4; ++role) {
        TTF_Font* font = m_set.Get(static_cast<SdlTtfFontRole>(role));
        ASSERT_NE(font, nullptr) << role;
        EXPECT_EQ(TTF_GetFontSize(font), sizes[role]);
    }
    EXPECT_EQ(log.Count("info", "SDL_ttf -- bundled family='DejaVu Sans' role='normal' path='fonts/DejaVuSans.ttf'"),
              1u);
    EXPECT_EQ(log.Count("info", "SDL_ttf -- bundled family='DejaVu Sans' role='big-bold' path='fonts/DejaVuSans-Bold.ttf'"),
              1u);
    EXPECT_EQ(log.Count("info", "SDL_ttf -- bundled family='Cousine' role='fixed' path='fonts/Cousine-Regular.ttf'"),
              1u);

    // DejaVu Sans is no fallback of itself; the fixed role gets all four.
    for (SdlTtfFontRole role : {SdlTtfFontRole::Regular, SdlTtfFontRole::Bold, SdlTtfFontRole::Big})
        EXPECT_EQ(m_set.Fallback(0, role), nullptr);
    EXPECT_NE(m_set.Fallback(0, SdlTtfFontRole::Fixed), nullptr);
    for (std::size_t group = 1; group < 4; ++group)
        for (int role = 0; role < 4; ++role)
            EXPECT_NE(m_set.Fallback(group, static_cast<SdlTtfFontRole>(role)), nullptr) << group << "/" << role;
    EXPECT_EQ(log.Count("info", "SDL_ttf -- bundled fallback family='Nanum Gothic' role='bold' "
                                "path='fonts/NanumGothic-Regular.ttf'"),
              1u);
    // Nanum Gothic has no bold file: its bold and big fallbacks are emboldened.
    EXPECT_EQ(TTF_GetFontStyle(m_set.Fallback(2, SdlTtfFontRole::Big)) & TTF_STYLE_BOLD, TTF_STYLE_BOLD);
    EXPECT_EQ(TTF_GetFontStyle(m_set.Fallback(2, SdlTtfFontRole::Regular)) & TTF_STYLE_BOLD, 0);
    EXPECT_EQ(log.Count("warning", ""), 0u) << log.Text();
}

TEST_F(SdlTtfFontSetTest, LayoutLiftIsTheAscentAboveDejaVuSansAndNeverNegative)
{
    ASSERT_TRUE(m_set.Load("DejaVu Sans", 20.0f, 30.0f, 20.0f));
    EXPECT_EQ(Render::Text::LayoutLift(m_set.Get(SdlTtfFontRole::Regular)), 0);
    EXPECT_EQ(Render::Text::LayoutLift(m_set.Get(SdlTtfFontRole::Big)), 0);

    // The fixed role measures against DejaVu Sans at its own size.
    TTF_Font* fixed = m_set.Get(SdlTtfFontRole::Fixed);
    TTF_Font* reference = TTF_OpenFont((m_root.Path() / "fonts/DejaVuSans.ttf").c_str(), 20.0f);
    ASSERT_NE(reference, nullptr);
    const int difference = TTF_GetFontAscent(fixed) - TTF_GetFontAscent(reference);
    TTF_CloseFont(reference);
    EXPECT_EQ(Render::Text::LayoutLift(fixed), std::max(0, difference));
    EXPECT_GE(Render::Text::LayoutLift(fixed), 0);

    EXPECT_EQ(Render::Text::LayoutLift(nullptr), 0);
}

TEST_F(SdlTtfFontSetTest, AMissingFallbackFailsTheLoadAndKeepsThePreviousFonts)
{
    Remove("NanumGothic-Regular.ttf");
    vaar::test::RenderLogCapture log;
    EXPECT_FALSE(m_set.Load("Liberation Sans", 16.0f, 32.0f, 18.0f));
    EXPECT_EQ(log.Count("error", "SDL_ttf -- bundled fallback family='Nanum Gothic' role='normal' "
                                 "path='fonts/NanumGothic-Regular.ttf' failed: fonts/NanumGothic-Regular.ttf: not found"),
              1u)
        << log.Text();
    for (int role = 0; role < 4; ++role)
        EXPECT_EQ(m_set.Get(static_cast<SdlTtfFontRole>(role)), nullptr) << "nothing on the first load";

    std::filesystem::copy_file(kSystemFonts / "DejaVuSansCondensed.ttf",
                               m_root.Path() / "fonts" / "NanumGothic-Regular.ttf");
    ASSERT_TRUE(m_set.Load("", 16.0f, 32.0f, 18.0f));
    TTF_Font* before = m_set.Get(SdlTtfFontRole::Regular);
    Remove("NotoSansSC-Bold.otf");
    EXPECT_FALSE(m_set.Load("", 24.0f, 40.0f, 24.0f));
    EXPECT_EQ(m_set.Get(SdlTtfFontRole::Regular), before);
    EXPECT_EQ(TTF_GetFontSize(m_set.Get(SdlTtfFontRole::Regular)), 16.0f) << "the old size stays";
}

TEST_F(SdlTtfFontSetTest, AMissingPrimaryNamesItsRoleAndPath)
{
    Remove("DejaVuSans-Bold.ttf");
    vaar::test::RenderLogCapture log;
    EXPECT_FALSE(m_set.Load("", 16.0f, 32.0f, 18.0f));
    EXPECT_EQ(log.Count("error", "SDL_ttf -- bundled family='DejaVu Sans' role='bold' path='fonts/DejaVuSans-Bold.ttf' "
                                 "failed: fonts/DejaVuSans-Bold.ttf: not found"),
              1u)
        << log.Text();
    EXPECT_EQ(m_set.Get(SdlTtfFontRole::Regular), nullptr);
}

TEST_F(SdlTtfFontSetTest, AnUnreadableLayoutReferenceCostsOnlyTheLift)
{
    // A bold reference that is no font: the Liberation bold roles get lift 0
    // and a warning; the DejaVu bold fallback then fails the set.
    Remove("DejaVuSans-Bold.ttf");
    m_root.Write("fonts/DejaVuSans-Bold.ttf", "not a font");
    vaar::test::RenderLogCapture log;
    EXPECT_FALSE(m_set.Load("Liberation Sans", 16.0f, 32.0f, 18.0f));
    EXPECT_EQ(log.Count("warning", "SDL_ttf -- layout reference 'fonts/DejaVuSans-Bold.ttf' failed:"), 2u)
        << log.Text();
    EXPECT_EQ(log.Count("error", "SDL_ttf -- bundled fallback family='DejaVu Sans' role='bold'"), 1u) << log.Text();
}

}  // namespace
