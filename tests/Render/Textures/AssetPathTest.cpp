#include "Render/Textures/AssetPath.h"

#include <gtest/gtest.h>

namespace {

namespace AssetPath = Render::Textures::AssetPath;

TEST(AssetPathTest, TakeComponentConsumesOneSeparator)
{
    std::wstring_view path = L"Data\\\\Player/a.jpg";
    EXPECT_EQ(AssetPath::TakeComponent(path), L"Data");
    EXPECT_EQ(path, L"\\Player/a.jpg");
    EXPECT_EQ(AssetPath::TakeComponent(path), L"");
    EXPECT_EQ(AssetPath::TakeComponent(path), L"Player");
    EXPECT_EQ(AssetPath::TakeComponent(path), L"a.jpg");
    EXPECT_TRUE(path.empty());
}

TEST(AssetPathTest, InDataFolderNeedsALeadingDataComponentAndARest)
{
    EXPECT_EQ(AssetPath::InDataFolder(L"data/Player\\Skin.OZJ"), std::optional<std::wstring_view>(L"Player\\Skin.OZJ"));
    EXPECT_FALSE(AssetPath::InDataFolder(L"Data\\").has_value());
    EXPECT_FALSE(AssetPath::InDataFolder(L"\\Data\\a").has_value());
    EXPECT_FALSE(AssetPath::InDataFolder(L".\\Data\\a").has_value());
    EXPECT_FALSE(AssetPath::InDataFolder(L"Player\\Skin.OZJ").has_value());
}

TEST(AssetPathTest, CaseFoldingIsAsciiOnly)
{
    EXPECT_TRUE(AssetPath::EqualsIgnoreCase(L"HD", L"hd"));
    EXPECT_FALSE(AssetPath::EqualsIgnoreCase(L"\u00C4", L"\u00E4"));
    EXPECT_FALSE(AssetPath::EqualsIgnoreCase(L"ab", L"abc"));
    EXPECT_EQ(AssetPath::ToLowerAscii(L'Z'), L'z');
    EXPECT_EQ(AssetPath::ToLowerAscii(L'['), L'[');
}

struct WorldCase {
    const char* name;
    const wchar_t* path;
    bool world;
};

class WorldTexturePathTest : public ::testing::TestWithParam<WorldCase> {};

TEST_P(WorldTexturePathTest, KnowsTheWorldFolders)
{
    EXPECT_EQ(Render::Textures::IsWorldTexturePath(GetParam().path), GetParam().world);
}

INSTANTIATE_TEST_SUITE_P(
    AssetPathTest, WorldTexturePathTest,
    ::testing::Values(WorldCase{"Player", L"Data\\Player\\Skin.jpg", true},
                      WorldCase{"NumberedWorldAnyCase", L"data\\WORLD12\\Tile.jpg", true},
                      WorldCase{"WorldWithoutNumber", L"Data\\World\\x.jpg", true},
                      WorldCase{"NumberedObject", L"Data\\Object7\\Rock.tga", true},
                      WorldCase{"LowerCaseNpc", L"Data\\npc\\a.jpg", true},
                      WorldCase{"EffectWithSlashes", L"Data/Effect/Chrome01.jpg", true},
                      WorldCase{"NoFurtherComponent", L"Data\\Player.jpg", false},
                      WorldCase{"Interface", L"Data\\Interface\\x.jpg", false},
                      WorldCase{"WorldWithLetter", L"Data\\World1a\\x.jpg", false},
                      WorldCase{"Worlds", L"Data\\Worlds\\x.jpg", false},
                      WorldCase{"NoDataFolder", L"Player\\Skin.jpg", false}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
