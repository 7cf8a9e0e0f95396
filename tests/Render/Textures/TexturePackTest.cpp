// Texture packs: names, the file index and its keys, activation, and loads
// that read a pack's copy or fall back to the original.
#include "Render/Textures/TexturePack.h"

#include "Support/LogCapture.h"
#include "TextureDataRoot.h"

namespace {

namespace TexturePack = Render::Textures::TexturePack;
using Render::Textures::TexturePackFiles;
using vaar::test::Bytes;

struct NameCase {
    const char* name;
    const wchar_t* pack;
    bool valid;
};

class TexturePackNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(TexturePackNameTest, AllowsLettersDigitsDashAndUnderscore)
{
    EXPECT_EQ(TexturePack::IsValidName(GetParam().pack), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(TexturePackTest, TexturePackNameTest,
                         ::testing::Values(NameCase{"Underscore", L"Crisp_HD", true}, NameCase{"Dash", L"a-1", true},
                                           NameCase{"Blank", L"Crisp HD", false}, NameCase{"Dot", L"crisp.hd", false},
                                           NameCase{"Empty", L"", false}, NameCase{"NonAscii", L"caf\u00e9", false},
                                           NameCase{"Separator", L"..\\x", false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(TexturePackNamesTest, SameNameIgnoresAsciiCase)
{
    EXPECT_TRUE(TexturePack::SameName(L"HD", L"hd"));
    EXPECT_FALSE(TexturePack::SameName(L"HD", L"HD2"));
    EXPECT_EQ(TexturePack::PackFolder(L"Crisp"), L"Data\\TexturePacks\\Crisp");
}

class TexturePackTest : public vaar::test::TextureDataRoot {
protected:
    static Bytes Red() { return vaar::test::Ozj(vaar::test::SolidRgb(4, 4, {250, 0, 0}), 4, 4); }
    static Bytes Blue() { return vaar::test::Ozj(vaar::test::SolidRgb(8, 8, {0, 0, 250}), 8, 8); }
};

TEST_F(TexturePackTest, TheIndexKeysRelativePathsInLowerCase)
{
    WriteFile("Data/TexturePacks/HD/Player/Skin.ozj", Red());
    WriteFile("Data/TexturePacks/HD/player/extra/a.OZT", Bytes(30, 0));
    WriteFile("Data/TexturePacks/HD/Player/readme.txt", Bytes(3, 'x'));
    const TexturePackFiles pack = TexturePackFiles::List("Data/TexturePacks/HD");
    EXPECT_EQ(pack.Size(), 2u);
    EXPECT_TRUE(pack.Find(L"Data\\Player\\SKIN.OZJ").has_value());
    EXPECT_TRUE(pack.Find(L"data/player/extra/A.ozt").has_value());
    EXPECT_FALSE(pack.Find(L"Player\\Skin.OZJ").has_value()) << "no Data component";
    EXPECT_FALSE(pack.Find(L".\\Data\\Player\\Skin.OZJ").has_value());
    EXPECT_FALSE(pack.Find(L"Data\\\\Player\\Skin.OZJ").has_value()) << "the rest starts with a separator";
    EXPECT_FALSE(pack.Find(L"Data\\Player\\readme.txt").has_value());
    EXPECT_EQ(TexturePackFiles::Key("Player\\Skin.OZJ"), "player/skin.ozj");
}

TEST_F(TexturePackTest, OfTwoNamesDifferingInCaseTheFirstInByteOrderStays)
{
    WriteFile("Data/TexturePacks/HD/Player/Skin.OZJ", Red());
    WriteFile("Data/TexturePacks/HD/player/skin.ozj", Blue());
    const TexturePackFiles pack = TexturePackFiles::List("Data/TexturePacks/HD");
    ASSERT_EQ(pack.Size(), 1u);
    EXPECT_EQ(pack.Find(L"Data\\player\\skin.ozj"), std::optional<std::string>("Data/TexturePacks/HD/Player/Skin.OZJ"));
}

TEST_F(TexturePackTest, InstalledPacksAreTheValidFoldersInByteOrder)
{
    std::filesystem::create_directories(Root() / "Data/TexturePacks/b_pack");
    std::filesystem::create_directories(Root() / "Data/TexturePacks/A-pack");
    std::filesystem::create_directories(Root() / "Data/TexturePacks/bad.name");
    WriteFile("Data/TexturePacks/c_pack.txt", Bytes(1, 'x'));
    EXPECT_EQ(TexturePack::ListInstalledPacks(), (std::vector<std::wstring>{L"A-pack", L"b_pack"}));
}

TEST_F(TexturePackTest, ALinkLoopIsWalkedOnceWithAWarning)
{
    WriteFile("Data/TexturePacks/HD/Effect/a.OZJ", Red());
    std::filesystem::create_directory_symlink(Root() / "Data/TexturePacks/HD", Root() / "Data/TexturePacks/HD/Effect/loop");
    vaar::test::LogCapture log("render");
    const TexturePackFiles pack = TexturePackFiles::List("Data/TexturePacks/HD");
    EXPECT_EQ(pack.Size(), 1u);
    EXPECT_EQ(log.Count("warning", "Texture pack folder reached twice, skipped: Data/TexturePacks/HD/Effect/loop"), 1u)
        << log.Text();
}

TEST_F(TexturePackTest, FoldersBelow32LevelsAreSkippedWithAWarning)
{
    std::string deep = "Data/TexturePacks/HD";
    for (int level = 1; level <= 33; ++level) {
        deep += "/d" + std::to_string(level);
        WriteFile(deep + "/t.OZJ", Red());
    }
    vaar::test::LogCapture log("render");
    const TexturePackFiles pack = TexturePackFiles::List("Data/TexturePacks/HD");
    EXPECT_EQ(pack.Size(), 32u);
    EXPECT_EQ(log.Count("warning", "Texture pack folder deeper than 32 levels, skipped: "), 1u) << log.Text();
}

TEST_F(TexturePackTest, ActivatingMissingOrInvalidPacksWarnsAndKeepsTheOriginals)
{
    vaar::test::LogCapture log("render");
    m_table->SetTexturePack(L"crisp.hd");
    EXPECT_EQ(log.CountExact("warning", "Texture pack name not valid, using the original textures: crisp.hd"), 1u);
    m_table->SetTexturePack(L"Missing");
    EXPECT_EQ(log.CountExact("warning", "Texture pack not found, using the original textures: "
                                        "Data\\TexturePacks\\Missing"),
              1u)
        << log.Text();
    EXPECT_TRUE(m_table->TexturePack().Empty());
    EXPECT_FALSE(Render::Sprites::TextureFileExists(m_table->TexturePack(), L"Data\\Effect\\Nothing.OZJ"));
    m_table->SetTexturePack(L"");
    EXPECT_EQ(log.Lines().size(), 2u) << "no pack, no message";
}

TEST_F(TexturePackTest, APackCopyReplacesTheOriginal)
{
    WriteFile("Data/Effect/Chrome01.OZJ", Blue());
    WriteFile("Data/TexturePacks/Crisp/Effect/chrome01.ozj", Red());
    WriteFile("Data/TexturePacks/Crisp/Effect/OnlyInPack.OZJ", Red());
    vaar::test::LogCapture log("render");
    m_table->SetTexturePack(L"Crisp");
    EXPECT_EQ(log.CountExact("info", "Texture pack: Crisp (2 files)"), 1u) << log.Text();
    ASSERT_TRUE(m_table->LoadImage(32042, L"Data\\Effect\\Chrome01.jpg", 9729, 10497));
    const BITMAP_t* bitmap = m_table->FindTexture(32042u);
    EXPECT_TRUE(bitmap->FromTexturePack);
    EXPECT_EQ(bitmap->Width, 4.0f) << "the pack's picture";
    EXPECT_TRUE(Render::Sprites::TextureFileExists(m_table->TexturePack(), L"Data\\Effect\\OnlyInPack.OZJ"));
}

TEST_F(TexturePackTest, ABrokenPackCopyFallsBackToTheOriginalWithAWarning)
{
    WriteFile("Data/Effect/Chrome01.OZJ", Blue());
    WriteFile("Data/TexturePacks/Crisp/Effect/Chrome01.OZJ", Bytes(40, 'x'));
    m_table->SetTexturePack(L"Crisp");
    vaar::test::LogCapture log("render");
    ASSERT_TRUE(m_table->LoadImage(32042, L"Data\\Effect\\Chrome01.jpg", 9729, 10497));
    const BITMAP_t* bitmap = m_table->FindTexture(32042u);
    EXPECT_FALSE(bitmap->FromTexturePack);
    EXPECT_EQ(bitmap->Width, 8.0f);
    EXPECT_EQ(log.CountExact("warning", "OpenJpegTurbo -- the texture pack's copy did not load, using the original: "
                                        "Data/TexturePacks/Crisp/Effect/Chrome01.OZJ"),
              1u)
        << log.Text();
}

TEST_F(TexturePackTest, ThePackIsReadByTheDecodeWorkersOfABatch)
{
    WriteFile("Data/TexturePacks/Crisp/Effect/InPack.OZJ", Red());
    m_table->SetTexturePack(L"Crisp");
    m_table->BeginLoadBatch(2);
    ASSERT_TRUE(m_table->LoadImage(32042, L"Data\\Effect\\InPack.jpg", 9729, 10497));
    EXPECT_EQ(m_table->PendingLoadCount(), 1u) << "a copy only in the pack counts as present";
    m_table->EndLoadBatch();
    ASSERT_NE(m_table->FindTexture(32042u), nullptr);
    EXPECT_TRUE(m_table->FindTexture(32042u)->FromTexturePack);
}

}  // namespace
