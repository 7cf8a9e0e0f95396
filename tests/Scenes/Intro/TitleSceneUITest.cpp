// The title interface: the sprite set's table and lifetime, the bar that
// never goes back, and the title asset lists per theme and font.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Core/Input/Input.h"
#include "Render/Sprite2D/Sprite.h"
#include "Scenes/Intro/TitleSceneUI.h"

namespace {

using vaar::scenes::TitleBackgroundTheme;

class TitleSceneUITest : public testing::Test {
protected:
    void SetUp() override
    {
        CInput::Instance().SetScreenSize(1600, 1200);
        TitleSceneUI::ResetTitleBarForTests();
    }
    void TearDown() override
    {
        TitleSceneUI::ReleaseSceneUI();
        TitleSceneUI::ResetTitleBarForTests();
    }
};

TEST_F(TitleSceneUITest, CreatesTheSpriteTableOnceAndReleasesIt)
{
    TitleSceneUI::CreateSceneUI();
    TitleSceneUI::CreateSceneUI();
    const auto sprites = TitleSceneUI::TitleSprites();
    ASSERT_EQ(sprites.size(), 13u);
    EXPECT_EQ(sprites[0].bitmapIndex, 31117);
    EXPECT_FLOAT_EQ(sprites[0].scaleX, 2.0f) << "small sprites scale from 800 x 600";
    EXPECT_EQ(sprites[7].bitmapIndex, 31125);
    EXPECT_FLOAT_EQ(sprites[7].scaleX, 1.25f) << "large sprites scale from 1280 x 1024";
    EXPECT_EQ(sprites[12].bitmapIndex, 31130);
    EXPECT_FALSE(sprites[3].visible) << "slot 3 is hidden";
    EXPECT_EQ(sprites[3].bitmapIndex, 31120);
    for (const int slot : {0, 1, 5, 6, 7, 8, 9, 10, 11, 12})
        EXPECT_TRUE(sprites[static_cast<std::size_t>(slot)].visible) << slot;
    for (const int empty : {2, 4})
        EXPECT_EQ(sprites[static_cast<std::size_t>(empty)].bitmapIndex, -1) << empty;

    TitleSceneUI::ReleaseSceneUI();
    EXPECT_TRUE(TitleSceneUI::TitleSprites().empty());
    TitleSceneUI::ReleaseSceneUI();  // without a sprite set only the view is released
    EXPECT_TRUE(TitleSceneUI::TitleSprites().empty());
}

TEST_F(TitleSceneUITest, TheBarNeverGoesBack)
{
    TitleSceneUI::DrawSceneUI(5, 10);
    EXPECT_FLOAT_EQ(TitleSceneUI::TitleBarFraction(), 0.5f);
    TitleSceneUI::RenderSceneUI(nullptr, 3, 10);
    EXPECT_FLOAT_EQ(TitleSceneUI::TitleBarFraction(), 0.5f);
    TitleSceneUI::DrawSceneUI(9, 10);
    EXPECT_FLOAT_EQ(TitleSceneUI::TitleBarFraction(), 0.9f);
}

TEST(TitleSceneAssetsTest, EachThemeHasTheCommonAssetsThenItsBackgrounds)
{
    EXPECT_EQ(vaar::scenes::TitleSceneCommonAssets().size(), 10u);
    for (const auto& [theme, first, last] :
         {std::tuple{TitleBackgroundTheme::Classic, "Data/Interface/lo_back_im01.OZJ", "Data/Interface/lo_back_im06.OZJ"},
          std::tuple{TitleBackgroundTheme::Epoch5, "Data/Interface/lo_back_e5_im01.OZJ",
                     "Data/Interface/lo_back_e5_im06.OZJ"}}) {
        const auto set = vaar::scenes::TitleSceneAssetSet(theme);
        ASSERT_EQ(set.size(), 16u);
        EXPECT_EQ(set[0], "Data/Interface/New_lo_back_01.OZJ");
        EXPECT_EQ(set[9], "Data/Interface/DamageDigits.OZT");
        EXPECT_EQ(set[10], first);
        EXPECT_EQ(set[15], last);
        EXPECT_EQ(vaar::scenes::TitleSceneAssetSet(theme).data(), set.data()) << "built once";
    }
}

TEST(TitleSceneAssetsTest, FontsFollowTheInterfaceFontExactly)
{
    EXPECT_EQ(vaar::scenes::TitleSceneFontAssets("Liberation Sans")[0], "fonts/LiberationSans-Regular.ttf");
    EXPECT_EQ(vaar::scenes::TitleSceneFontAssets("Noto Sans TC")[1], "fonts/NotoSansTC-Bold.otf");
    EXPECT_EQ(vaar::scenes::TitleSceneFontAssets("Noto Sans SC")[0], "fonts/NotoSansSC-Regular.otf");
    for (const std::string_view other : {"Noto Sans", "liberation sans", "", "Liberation Sans "}) {
        const auto fonts = vaar::scenes::TitleSceneFontAssets(other);
        ASSERT_EQ(fonts.size(), 4u);
        EXPECT_EQ(fonts[0], "fonts/DejaVuSans.ttf") << other;
        EXPECT_EQ(fonts[3], "fonts/NanumGothic-Regular.ttf");
    }
}

}  // namespace
