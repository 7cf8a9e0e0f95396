#include "Data/Loading/ItemTextures.h"

#include <string>

#include <gtest/gtest.h>

#include "Data/Loading/LoadData.h"
#include "Data/Loading/SkillModels.h"
#include "Data/Loading/StartupSeams.h"
#include "LoadDataFixture.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Models/ModelTable.h"
#include "Render/Textures/GlobalBitmap.h"

namespace {

class ItemTexturesTest : public vaar::test::LoadDataFixture {
protected:
    ItemTexturesTest() { Data::Loading::ResetStartupSeams(); }
    ~ItemTexturesTest() override { Data::Loading::ResetStartupSeams(); }

    [[nodiscard]] static std::wstring TextureFile(int slot)
    {
        const BITMAP_t* bitmap = Bitmaps.FindTexture(static_cast<std::uint32_t>(Models[slot].TextureBitmaps[0]));
        return bitmap != nullptr ? std::wstring(bitmap->FileNameView()) : std::wstring();
    }
};

TEST_F(ItemTexturesTest, LegacyItemModelsTakeTheirTexturesFromTheirFolders)
{
    struct Case {
        int slot;
        const char* texture;  // below Data/
        const wchar_t* expected;
    };
    const Case cases[] = {{9555, "Item/wing_a.jpg", L"Data\\Item\\wing_a.jpg"},
                          {9562, "Monster/wing_b.jpg", L"Data\\Monster\\wing_b.jpg"},
                          {9567, "Item/wing_c.jpg", L"Data\\Item\\wing_c.jpg"}};
    for (const Case& c : cases) {
        const std::string texture = c.texture;
        const std::string name = texture.substr(texture.find('/') + 1);
        WriteModel("Data/Item/legacy" + std::to_string(c.slot) + ".bmd", {name});
        WriteTexture("Data/" + texture);
        const std::wstring model = L"legacy" + std::to_wstring(c.slot);
        ASSERT_TRUE(gLoadData.AccessModel(c.slot, L"Data\\Item\\", model.c_str(), -1));
    }
    (void)OpenItemTextures();
    for (const Case& c : cases)
        EXPECT_EQ(TextureFile(c.slot), c.expected) << c.slot;
    const std::vector<std::string> calls{"monk item textures"};
    EXPECT_EQ(Data::Loading::StartupSeamCalls(), calls);
}

TEST_F(ItemTexturesTest, TheBowArrowIsNotOpenYetSoItsTexturesComeWithTheSkills)
{
    WriteModel("Data/Skill/Arrow01.bmd", {"tip.jpg"});
    WriteTexture("Data/Item/Bow/tip.jpg");
    WriteTexture("Data/Skill/tip.jpg");
    (void)OpenItemTextures();
    EXPECT_EQ(Models[267].NumMeshes, 0) << "step 5 finds no model in slot 267";
    OpenSkills();
    EXPECT_EQ(TextureFile(267), L"Data\\Skill\\tip.jpg");
    EXPECT_TRUE(m_dialogs.empty());
}

TEST_F(ItemTexturesTest, TheStepAnswersWithItsLastBitmap)
{
    EXPECT_FALSE(OpenItemTextures()) << "nothing there";
    WriteTexture("Data/Player/LuckyItem/70/InvenPantsMale41_luck.tga");
    EXPECT_TRUE(OpenItemEffectTextures()) << "only the last file decides";
    EXPECT_NE(Bitmaps.FindTexture(30585), nullptr);
    EXPECT_EQ(Bitmaps.FindTexture(32272), nullptr);
}

TEST_F(ItemTexturesTest, ACensusRecordsTheEffectBitmapsInOrder)
{
    vaar::assets::BeginAssetCensus();
    (void)OpenItemEffectTextures();
    const auto census = vaar::assets::EndAssetCensus();
    ASSERT_EQ(census.bitmaps.size(), 17u);
    EXPECT_EQ(census.bitmaps.front(), "Data\\Item\\msword01_r.jpg");
    EXPECT_EQ(census.bitmaps[2], "Data\\Item\\InGameShop\\membership_item_blue.jpg");
    EXPECT_EQ(census.bitmaps.back(), "Data\\Player\\LuckyItem\\70\\InvenPantsMale41_luck.tga");
}

}  // namespace
