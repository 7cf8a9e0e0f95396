// The bitmap table: slots, reference counts, look-ups, the cache and the
// index generator, with files loaded at once (no batch) and no GPU.
#include "Render/Textures/GlobalBitmap.h"

#include "Render/Textures/BitmapCache.h"

#include <spdlog/spdlog.h>

#include "Core/Time/Ticks.h"
#include "Core/Utilities/Log/Log.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Textures/TexturePack.h"
#include "Support/LogCapture.h"
#include "TextureDataRoot.h"

namespace {

using vaar::test::Bytes;

constexpr std::uint32_t kLinear = 9729;
constexpr std::uint32_t kClamp = 33071;

class BitmapTableTest : public vaar::test::TextureDataRoot {
protected:
    void SetUp() override
    {
        TextureDataRoot::SetUp();
        WriteFile("Data/Effect/Chrome01.OZJ", vaar::test::Ozj(vaar::test::SolidRgb(32, 16, {200, 100, 50}), 32, 16));
        WriteFile("Data/Effect/Chrome02.OZJ", vaar::test::Ozj(vaar::test::SolidRgb(8, 8, {1, 2, 3}), 8, 8));
        WriteFile("Data/Interface/Glow.OZT", vaar::test::Ozt(vaar::test::SolidRgba(4, 2, {9, 8, 7, 200}), 4, 2));
    }

    bool Load(std::uint32_t index, const std::wstring& name)
    {
        return m_table->LoadImage(index, name, kLinear, kClamp);
    }
};

TEST_F(BitmapTableTest, AnEmptySlotGivesThePlaceholderOrNull)
{
    const BITMAP_t* placeholder = m_table->GetTexture(40000);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->FileNameView(), L"CGlobalBitmap::GetTexture Error!!!");
    EXPECT_EQ(placeholder->Width, 0.0f);
    EXPECT_EQ(placeholder->GpuTexture, nullptr);
    EXPECT_EQ(m_table->FindTexture(40000u), nullptr);
}

TEST_F(BitmapTableTest, AJpgNameLoadsItsOzjAsRgb)
{
    ASSERT_TRUE(Load(32042, L"Data\\Effect\\Chrome01.jpg"));
    const BITMAP_t* bitmap = m_table->FindTexture(32042u);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->FileNameView(), L"Data\\Effect\\Chrome01.jpg") << "the asked name, not the wrapper's";
    EXPECT_EQ(bitmap->Index, 32042u);
    EXPECT_EQ(bitmap->TextureId, 32042u);
    EXPECT_EQ(bitmap->Width, 32.0f);
    EXPECT_EQ(bitmap->Height, 16.0f);
    EXPECT_EQ(bitmap->Components, 3);
    EXPECT_EQ(bitmap->RefCount, 1);
    EXPECT_EQ(bitmap->Pixels, nullptr) << "the CPU copy goes after the commit";
    EXPECT_TRUE(bitmap->PixelData.empty());
    EXPECT_EQ(bitmap->GpuBytes, 32 * 16 * 4);
    EXPECT_EQ(m_table->GetUsedTextureMemory(), 32u * 16u * 4u);
    EXPECT_TRUE(bitmap->IsWorldTexture);
    EXPECT_FALSE(bitmap->RepeatWrap);
    EXPECT_EQ(bitmap->MipLevelCount, 1);
}

TEST_F(BitmapTableTest, UpperCaseExtensionsReadTheWrappersBeside)
{
    ASSERT_TRUE(Load(32216, L"Data\\Effect\\Chrome02.JPG"));
    ASSERT_TRUE(Load(31000, L"Data\\Interface\\Glow.TGA"));
    const BITMAP_t* glow = m_table->FindTexture(31000u);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->Components, 4);
    EXPECT_EQ(glow->Width, 4.0f);
    EXPECT_FALSE(glow->IsWorldTexture);
    EXPECT_FALSE(glow->HasAlphaTestHoles);
}

TEST_F(BitmapTableTest, ReferencesCountLoadsOfTheSameFile)
{
    ASSERT_TRUE(Load(32042, L"Data\\Effect\\Chrome01.jpg"));
    ASSERT_TRUE(Load(32042, L"data\\effect\\chrome01.JPG")) << "the same file in another case";
    EXPECT_EQ(m_table->FindTexture(32042u)->RefCount, 2);
    m_table->UnloadImage(32042);
    ASSERT_NE(m_table->FindTexture(32042u), nullptr) << "one reference left";
    m_table->UnloadImage(32042);
    EXPECT_EQ(m_table->FindTexture(32042u), nullptr);
    EXPECT_EQ(m_table->GetUsedTextureMemory(), 0u);

    ASSERT_TRUE(Load(32042, L"Data\\Effect\\Chrome01.jpg"));
    ASSERT_TRUE(Load(32042, L"Data\\Effect\\Chrome01.jpg"));
    m_table->UnloadImage(32042, true);
    EXPECT_EQ(m_table->FindTexture(32042u), nullptr) << "a forced unload ignores the count";
}

TEST_F(BitmapTableTest, TheReferenceCountStopsAt255)
{
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(Load(32042, L"Data\\Effect\\Chrome01.jpg"));
    EXPECT_EQ(m_table->FindTexture(32042u)->RefCount, 255) << "a count that wrapped would read 44";
    m_table->UnloadImage(32042);
    EXPECT_NE(m_table->FindTexture(32042u), nullptr);
}

TEST_F(BitmapTableTest, AnotherFileReplacesTheSlotWithADebugLine)
{
    auto render = vaar::log::Get("render");
    const auto level = render->level();
    render->set_level(spdlog::level::debug);
    vaar::test::LogCapture log("render");
    ASSERT_TRUE(Load(32042, L"Data\\Effect\\Chrome01.jpg"));
    ASSERT_TRUE(Load(32042, L"Data\\Effect\\Chrome01.jpg"));
    ASSERT_TRUE(Load(32042, L"Data\\Effect\\Chrome02.jpg"));
    render->set_level(level);
    EXPECT_EQ(log.CountExact("debug",
                             "SDL_gpu -- bitmap id 32042 replaced: Data\\Effect\\Chrome01.jpg -> Data\\Effect\\Chrome02.jpg"),
              1u)
        << log.Text();
    const BITMAP_t* bitmap = m_table->FindTexture(32042u);
    EXPECT_EQ(bitmap->FileNameView(), L"Data\\Effect\\Chrome02.jpg");
    EXPECT_EQ(bitmap->RefCount, 1);
    EXPECT_EQ(m_table->GetUsedTextureMemory(), 8u * 8u * 4u);
}

TEST_F(BitmapTableTest, AnUnknownExtensionEmptiesTheSlotAndFails)
{
    ASSERT_TRUE(Load(32042, L"Data\\Effect\\Chrome01.jpg"));
    std::vector<std::wstring> failures;
    EXPECT_FALSE(m_table->LoadImage(32042, L"Data\\Effect\\Chrome01.png", kLinear, kClamp, true, false, false,
                                    [&failures](const std::wstring& name) { failures.push_back(name); }));
    EXPECT_EQ(m_table->FindTexture(32042u), nullptr);
    EXPECT_EQ(failures, std::vector<std::wstring>{L"Data\\Effect\\Chrome01.png"});
}

TEST_F(BitmapTableTest, ANameOver255CharactersFailsWithoutTouchingTheSlot)
{
    ASSERT_TRUE(Load(32042, L"Data\\Effect\\Chrome01.jpg"));
    const std::wstring name = L"Data\\" + std::wstring(251, L'a') + L".jpg";
    ASSERT_EQ(name.size(), 260u);
    vaar::test::LogCapture log("render");
    std::vector<std::wstring> failures;
    EXPECT_FALSE(m_table->LoadImage(32042, name, kLinear, kClamp, true, false, false,
                                    [&failures](const std::wstring& failed) { failures.push_back(failed); }));
    EXPECT_EQ(failures, std::vector<std::wstring>{name});
    EXPECT_EQ(log.Count("warning", "Texture name longer than 255 characters, not loaded: Data\\aaa"), 1u) << log.Text();
    ASSERT_NE(m_table->FindTexture(32042u), nullptr);
    EXPECT_EQ(m_table->FindTexture(32042u)->FileNameView(), L"Data\\Effect\\Chrome01.jpg");
}

TEST_F(BitmapTableTest, GeneratedIndicesStartAfter33001)
{
    EXPECT_EQ(m_table->GenerateTextureIndex(), 33002u);
    EXPECT_EQ(m_table->GenerateTextureIndex(), 33003u);
}

TEST_F(BitmapTableTest, LoadingByNameSharesTheSlotAndExclusiveLoadsDoNot)
{
    const std::uint32_t first = m_table->LoadImage(L"Data\\Effect\\Chrome01.jpg", kLinear, kClamp);
    EXPECT_EQ(first, 33002u);
    EXPECT_EQ(m_table->LoadImage(L"DATA\\EFFECT\\CHROME01.JPG", kLinear, kClamp), first);
    EXPECT_EQ(m_table->FindTexture(first)->RefCount, 2);
    const std::uint32_t exclusive =
        m_table->LoadImageExclusive(L"Data\\Effect\\Chrome01.jpg", kLinear, kClamp, true, false);
    EXPECT_EQ(exclusive, 33003u);
    EXPECT_EQ(m_table->LoadImage(L"Data\\Effect\\Missing.jpg", kLinear, kClamp), CGlobalBitmap::kFailedIndex);
}

TEST_F(BitmapTableTest, FindByNameComparesTheLastComponentIgnoringCase)
{
    ASSERT_TRUE(Load(32042, L"Data\\Effect\\chrome01.jpg"));
    const BITMAP_t* found = m_table->FindTextureByName(L"CHROME01.JPG");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Index, 32042u);
    EXPECT_EQ(m_table->FindTextureByName(L"chrome01"), nullptr) << "the extension is part of the name";
    EXPECT_EQ(m_table->FindTexture(std::wstring_view(L"DATA/EFFECT/CHROME01.JPG")), nullptr)
        << "whole names compare separators as they are";
    EXPECT_NE(m_table->FindTexture(std::wstring_view(L"DATA\\EFFECT\\CHROME01.JPG")), nullptr);
}

TEST_F(BitmapTableTest, UnloadingEverythingResetsTheGenerator)
{
    ASSERT_TRUE(Load(32216, L"Data\\Effect\\Chrome02.jpg"));
    ASSERT_TRUE(Load(32042, L"Data\\Effect\\Chrome01.jpg"));
    ASSERT_NE(m_table->LoadImage(L"Data\\Interface\\Glow.tga", kLinear, kClamp), CGlobalBitmap::kFailedIndex);
    EXPECT_EQ(m_table->LoadedIndices(), (std::vector<std::uint32_t>{32042, 32216, 33002}));
    m_table->UnloadAllImages();
    EXPECT_TRUE(m_table->LoadedIndices().empty());
    EXPECT_EQ(m_table->GetNumberOfTexture(), 0u);
    EXPECT_EQ(m_table->GenerateTextureIndex(), 33002u);
}

double s_now = 0.0;
double SteppedClock()
{
    return s_now;
}

TEST(BitmapCacheTest, MapEntriesUnusedForAPeriodLeaveAndFixedOnesStay)
{
    Core::Time::SetTickSourceForTests(&SteppedClock);
    s_now = 1000.0;
    CBitmapCache cache;
    BITMAP_t mapped;
    BITMAP_t fixed;
    cache.Add(40000, &mapped);
    cache.Add(30256, &fixed);
    cache.Add(30257, nullptr);
    BITMAP_t* found = nullptr;
    ASSERT_TRUE(cache.Find(40000, found));  // a hit counts a use
    EXPECT_EQ(found, &mapped);
    cache.Update();  // starts the first period
    s_now += 1501.0;
    cache.Update();
    EXPECT_EQ(cache.GetCacheSize(), 1u) << "used in the last period";
    EXPECT_EQ(mapped.CacheUses, 0);
    s_now += 1501.0;
    cache.Update();
    EXPECT_EQ(cache.GetCacheSize(), 0u) << "unused for a whole period";
    EXPECT_FALSE(cache.Find(40000, found));
    ASSERT_TRUE(cache.Find(30256, found)) << "fixed ranges never age";
    EXPECT_EQ(found, &fixed);
    ASSERT_TRUE(cache.Find(30257, found)) << "a remembered empty slot";
    EXPECT_EQ(found, nullptr);
    cache.Add(40001, nullptr);
    EXPECT_FALSE(cache.Find(40001, found)) << "maps do not remember empty slots";
    Core::Time::SetTickSourceForTests(nullptr);
}

TEST_F(BitmapTableTest, ARecordThatLeftTheCacheIsFoundInTheTable)
{
    Core::Time::SetTickSourceForTests(&SteppedClock);
    s_now = 1000.0;
    CGlobalBitmap table;  // its cache's timer runs on the stepped clock
    ASSERT_TRUE(table.LoadImage(40000, L"Data\\Effect\\Chrome01.jpg", kLinear, kClamp));
    BITMAP_t* record = table.FindTexture(40000u);
    ASSERT_NE(record, nullptr);
    table.Manage();
    for (int period = 0; period < 2; ++period) {
        s_now += 1501.0;
        table.Manage();
    }
    EXPECT_EQ(table.FindTexture(40000u), record);
    Core::Time::SetTickSourceForTests(nullptr);
}

TEST_F(BitmapTableTest, ACensusOnlyRecordsNames)
{
    ASSERT_TRUE(Load(32042, L"Data\\Effect\\Chrome01.jpg"));
    vaar::assets::StartAssetCensus();
    EXPECT_TRUE(Load(32216, L"Data\\Effect\\Chrome02.jpg"));
    EXPECT_EQ(m_table->LoadImage(L"Data\\Interface\\Glow.tga", kLinear, kClamp), CGlobalBitmap::kFailedIndex);
    m_table->UnloadImage(32042, true);
    const auto recorded = vaar::assets::FinishAssetCensus();
    EXPECT_EQ(recorded, (std::vector<std::string>{"data/effect/chrome02.jpg", "data/interface/glow.tga"}));
    EXPECT_EQ(m_table->FindTexture(32216u), nullptr);
    EXPECT_NE(m_table->FindTexture(32042u), nullptr) << "unloads wait for the census to end";
}

TEST_F(BitmapTableTest, PixelBitmapsCheckTheirSizeAndShareByName)
{
    const Bytes pixels = vaar::test::SolidRgba(4, 4, {10, 20, 30, 40});
    EXPECT_EQ(m_table->LoadImagePixels(L"Generated\\a", std::span(pixels).first(63), 4, 4, true, kLinear, kClamp),
              CGlobalBitmap::kFailedIndex);
    EXPECT_EQ(m_table->LoadImagePixels(L"Generated\\a", pixels, 0, 4, true, kLinear, kClamp),
              CGlobalBitmap::kFailedIndex);
    const std::uint32_t index = m_table->LoadImagePixels(L"Generated\\a", pixels, 4, 4, true, kLinear, kClamp);
    ASSERT_NE(index, CGlobalBitmap::kFailedIndex);
    EXPECT_EQ(m_table->LoadImagePixels(L"generated\\A", pixels, 4, 4, true, kLinear, kClamp), index);
    const BITMAP_t* bitmap = m_table->FindTexture(index);
    EXPECT_EQ(bitmap->RefCount, 2);
    EXPECT_EQ(bitmap->Components, 4);
    EXPECT_TRUE(bitmap->HasAlphaTestHoles) << "alpha 40 is below the test";
    ASSERT_NE(bitmap->Pixels, nullptr) << "pixel bitmaps keep their pixels";
    EXPECT_EQ(bitmap->PixelData, pixels);

    const std::uint32_t opaque = m_table->LoadImagePixels(L"Generated\\b", pixels, 4, 4, false, kLinear, kClamp);
    const BITMAP_t* rgb = m_table->FindTexture(opaque);
    EXPECT_EQ(rgb->Components, 3);
    EXPECT_EQ(rgb->PixelData.size(), 4u * 4u * 3u);
    EXPECT_EQ(rgb->GpuBytes, 4 * 4 * 4) << "the RGBA pixels are what is uploaded";
}

TEST_F(BitmapTableTest, SkippedUploadsStillCountTheBytes)
{
    ASSERT_TRUE(Load(32042, L"Data\\Effect\\Chrome01.jpg"));
    const BITMAP_t* bitmap = m_table->FindTexture(32042u);
    EXPECT_EQ(bitmap->GpuTexture, nullptr);
    EXPECT_EQ(bitmap->MipLevelCount, 1);
    EXPECT_EQ(m_table->GetUsedTextureMemory(), 32u * 16u * 4u);
}

TEST_F(BitmapTableTest, ACommitIntoAnOccupiedSlotKeepsTheNewRecord)
{
    ASSERT_TRUE(Load(32042, L"Data\\Effect\\Chrome01.jpg"));
    auto other = std::make_unique<BITMAP_t>();
    other->Index = 32042;
    other->SetFileName(L"Generated\\c");
    other->RefCount = 1;
    other->Width = 2;
    other->Height = 2;
    other->Components = 4;
    const Bytes pixels = vaar::test::SolidRgba(2, 2, {1, 1, 1, 255});
    ASSERT_TRUE(m_table->CommitBitmap(std::move(other), pixels, 2, 2, {}, kLinear, kClamp, false));
    EXPECT_EQ(m_table->FindTexture(32042u)->FileNameView(), L"Generated\\c");
    EXPECT_EQ(m_table->GetNumberOfTexture(), 1u);
    EXPECT_EQ(m_table->GetUsedTextureMemory(), 2u * 2u * 4u) << "the old record's bytes went with it";
}

struct NameCase {
    const char* name;
    const wchar_t* path;
    const wchar_t* fileName;
    const wchar_t* withoutExtension;
    const wchar_t* exchanged;
    const wchar_t* extensionWithDot;
};

class BitmapNamesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(BitmapNamesTest, SplitAndExchange)
{
    const NameCase& c = GetParam();
    std::wstring out;
    CGlobalBitmap::SplitFileName(c.path, out, true);
    EXPECT_EQ(out, c.fileName);
    CGlobalBitmap::SplitFileName(c.path, out, false);
    EXPECT_EQ(out, c.withoutExtension);
    CGlobalBitmap::ExchangeExt(c.path, L"OZJ", out);
    EXPECT_EQ(out, c.exchanged);
    out = L"untouched";
    CGlobalBitmap::SplitExt(c.path, out, true);
    EXPECT_EQ(out, c.extensionWithDot);
}

INSTANTIATE_TEST_SUITE_P(
    BitmapTableTest, BitmapNamesTest,
    ::testing::Values(
        NameCase{"Plain", L"Data\\Effect\\Chrome01.jpg", L"Chrome01.jpg", L"Chrome01", L"Data\\Effect\\Chrome01.OZJ",
                 L".jpg"},
        NameCase{"DotInFolder", L"Data/v1.2/readme", L"readme", L"readme", L"Data/v1.2/readme.OZJ", L""},
        NameCase{"EndsInSeparator", L"Data\\Effect\\", L"", L"", L"Data\\Effect\\.OZJ", L""},
        NameCase{"NoFolder", L"a.b.tga", L"a.b.tga", L"a.b", L"a.b.OZJ", L".tga"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(BitmapNamesExtTest, ExtensionWithoutDotNeedsOneCharacter)
{
    std::wstring out = L"kept";
    CGlobalBitmap::SplitExt(L"Data\\name.", out, false);
    EXPECT_EQ(out, L"kept");
    CGlobalBitmap::SplitExt(L"Data\\name.TGA", out, false);
    EXPECT_EQ(out, L"TGA");
}

}  // namespace
