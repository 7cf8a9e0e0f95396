#include "Render/Text/BundledTtfFontSet.h"

#include <filesystem>
#include <vector>

#include <SDL3_ttf/SDL_ttf.h>
#include <gtest/gtest.h>

#include "Support/TempFolder.h"

namespace {

using Render::Text::BundledTtfFontSet;

const std::filesystem::path kSystemFonts = "/usr/share/fonts/truetype/dejavu";

class BundledTtfFontSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(kSystemFonts / "DejaVuSans.ttf"))
            GTEST_SKIP() << "fonts-dejavu-core is not installed";
        ASSERT_TRUE(TTF_Init());
        for (const auto& [from, to] : {std::pair{"DejaVuSans.ttf", "DejaVuSans.ttf"},
                                       std::pair{"DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf"},
                                       std::pair{"DejaVuSansMono.ttf", "Cousine-Regular.ttf"},
                                       std::pair{"DejaVuSansCondensed.ttf", "NanumGothic-Regular.ttf"}})
            std::filesystem::copy_file(kSystemFonts / from, m_folder.Path() / to);
    }
    void TearDown() override
    {
        if (!IsSkipped())
            TTF_Quit();
    }
    /// "fonts/X" lives at the folder's X; every path asked for is noted.
    Render::Text::FontPathResolver Resolver()
    {
        return [this](const char* path) {
            m_asked.emplace_back(path);
            return (m_folder.Path() / std::filesystem::path(path).filename()).string();
        };
    }

    vaar::test::TempFolder m_folder;
    std::vector<std::string> m_asked;
};

TEST_F(BundledTtfFontSetTest, OpensEightFontsThroughTheResolverWithKoreanFallbacks)
{
    BundledTtfFontSet set = Render::Text::OpenBundledTtfFontSet("Unknown", 16.0f, 32.0f, 18.0f, Resolver());
    ASSERT_TRUE(set.opened);
    const std::vector<std::string> expected{"fonts/DejaVuSans.ttf",          "fonts/DejaVuSans-Bold.ttf",
                                            "fonts/DejaVuSans-Bold.ttf",     "fonts/Cousine-Regular.ttf",
                                            "fonts/NanumGothic-Regular.ttf", "fonts/NanumGothic-Regular.ttf",
                                            "fonts/NanumGothic-Regular.ttf", "fonts/NanumGothic-Regular.ttf"};
    EXPECT_EQ(m_asked, expected);
    const float sizes[8] = {16, 16, 32, 18, 16, 16, 32, 18};
    for (std::size_t i = 0; i < 8; ++i) {
        ASSERT_NE(set.fonts[i], nullptr) << i;
        EXPECT_EQ(TTF_GetFontSize(set.fonts[i]), sizes[i]) << i;
    }
    EXPECT_EQ(TTF_GetFontStyle(set.fonts[4]) & TTF_STYLE_BOLD, 0);
    EXPECT_EQ(TTF_GetFontStyle(set.fonts[5]) & TTF_STYLE_BOLD, TTF_STYLE_BOLD);
    EXPECT_EQ(TTF_GetFontStyle(set.fonts[6]) & TTF_STYLE_BOLD, TTF_STYLE_BOLD);
    Render::Text::CloseBundledTtfFontSet(set);
    EXPECT_FALSE(set.opened);
    for (TTF_Font* font : set.fonts)
        EXPECT_EQ(font, nullptr);
}

TEST_F(BundledTtfFontSetTest, AMissingFontClosesTheWholeSet)
{
    std::filesystem::remove(m_folder.Path() / "NanumGothic-Regular.ttf");
    BundledTtfFontSet set = Render::Text::OpenBundledTtfFontSet("", 16.0f, 32.0f, 18.0f, Resolver());
    EXPECT_FALSE(set.opened);
    EXPECT_EQ(m_asked.size(), 8u) << "every font is tried before giving up";
    for (TTF_Font* font : set.fonts)
        EXPECT_EQ(font, nullptr);
}

}  // namespace
