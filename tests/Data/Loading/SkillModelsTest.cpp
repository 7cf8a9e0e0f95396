#include "Data/Loading/SkillModels.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Data/Loading/LoadData.h"
#include "Data/Loading/StartupSeams.h"
#include "LoadDataFixture.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Support/LogCapture.h"

namespace {

class SkillModelsTest : public vaar::test::LoadDataFixture {
protected:
    SkillModelsTest() { Data::Loading::ResetStartupSeams(); }
    ~SkillModelsTest() override { Data::Loading::ResetStartupSeams(); }

    // A model whose two actions both carry a root position track.
    void WriteModelWithPositionTrack(const std::string& relative) const
    {
        vaar::test::ModelRecipe recipe = vaar::test::SmallModel();
        recipe.actions[0] = recipe.actions[1];
        for (vaar::test::BoneSpec& bone : recipe.bones)
            bone.keys[0] = bone.keys[1];
        const auto bytes = vaar::test::Version10File(recipe);
        m_root.Write(relative, std::string(bytes.begin(), bytes.end()));
        Content::Refresh();
    }

    [[nodiscard]] static std::wstring TextureFile(int slot, int mesh)
    {
        const BITMAP_t* bitmap =
            Bitmaps.FindTexture(static_cast<std::uint32_t>(Models[slot].TextureBitmaps[mesh]));
        return bitmap != nullptr ? std::wstring(bitmap->FileNameView()) : std::wstring();
    }
};

std::vector<int> SlotsOf(const vaar::assets::AssetCensusResult& census)
{
    std::vector<int> slots;
    for (const auto& model : census.models)
        slots.push_back(model.modelType);
    return slots;
}

std::string PathOf(const vaar::assets::AssetCensusResult& census, int slot)
{
    for (const auto& model : census.models)
        if (model.modelType == slot)
            return model.path;
    return {};
}

TEST_F(SkillModelsTest, TheSlotsOpenInTheirFixedOrder)
{
    vaar::assets::BeginAssetCensus();
    OpenSkills();
    const auto census = vaar::assets::EndAssetCensus();
    const std::vector<int> slots = SlotsOf(census);
    ASSERT_FALSE(slots.empty());
    EXPECT_EQ(slots.front(), 229);
    EXPECT_EQ(slots.back(), 610);

    const auto position = [&](int slot) {
        return std::find(slots.begin(), slots.end(), slot) - slots.begin();
    };
    // Pairs (earlier, later) that span every stretch of the order.
    const std::pair<int, int> order[] = {{229, 238}, {238, 230}, {247, 248}, {256, 8419}, {8419, 257}, {259, 260},
                                         {227, 385}, {388, 538}, {556, 228}, {228, 233}, {273, 317}, {317, 297},
                                         {417, 406}, {406, 9580}, {9582, 496}, {301, 510}, {510, 323}, {326, 320},
                                         {319, 327}, {335, 336}, {336, 350}, {382, 303}, {316, 393}, {399, 400},
                                         {426, 418}, {423, 389}, {389, 213}, {433, 434}, {443, 444}, {445, 446},
                                         {223, 490}, {490, 491}, {552, 553}, {628, 632}, {638, 639}, {646, 648},
                                         {651, 585}};
    for (const auto& [earlier, later] : order) {
        ASSERT_LT(position(earlier), static_cast<std::ptrdiff_t>(slots.size())) << earlier;
        ASSERT_LT(position(later), static_cast<std::ptrdiff_t>(slots.size())) << later;
        EXPECT_LT(position(earlier), position(later)) << earlier << " before " << later;
    }

    const std::pair<int, const char*> files[] = {
        {229, "Data\\Skill\\Ice01.bmd"},        {247, "Data\\Skill\\Skeleton03.bmd"},
        {248, "Data\\Skill\\Skeleton03.bmd"},   {249, "Data\\Skill\\Jack.bmd"},
        {406, "Data\\SKill\\nightmaresum.bmd"}, {320, "Data\\Object12\\Gate01.bmd"},
        {490, "Data\\Effect\\cherryblossom\\Skura_iteam_event.bmd"},
        {8419, "Data\\Item\\hobakhead.bmd"},    {553, "Data\\Monster\\deasther_boomerang.bmd"},
    };
    for (const auto& [slot, file] : files)
        EXPECT_EQ(PathOf(census, slot), file) << slot;

    const std::vector<std::string> calls{"new year event models", "christmas event models", "skill effect models",
                                         "part model 627"};
    EXPECT_EQ(Data::Loading::StartupSeamCalls(), calls);
}

TEST_F(SkillModelsTest, ActionZeroOfTheNamedModelsIsAdjusted)
{
    WriteModel("Data/Skill/Ice01.bmd", {});
    WriteModelWithPositionTrack("Data/Skill/HellGate.bmd");
    for (const char* file : {"Ball01", "groundStone", "groundStone2", "WaveForce", "deathsp_eff"})
        WriteModel(std::string("Data/Skill/") + file + ".bmd", {});
    for (const char* file : {"Change_Up_Eff", "knight_plancrack_a", "knight_plancrack_b"})
        WriteModel(std::string("Data/Effect/") + file + ".bmd", {});
    OpenSkills();
    const float asRead = Models[229].Actions[0].PlaySpeed;

    struct Expected {
        int slot;
        float speed;  // 0: as read
        bool holdsLastKey;
    };
    const Expected rows[] = {{233, 0.15f, false}, {289, 0.5f, false}, {332, 0, true},     {333, 0, true},
                             {381, 0, true},      {424, 0.005f, false}, {501, 0.3f, false}, {502, 0.3f, false},
                             {382, 0, false}};
    for (const Expected& row : rows) {
        const Action_t& action = Models[row.slot].Actions[0];
        EXPECT_EQ(action.PlaySpeed, row.speed > 0 ? row.speed : asRead) << row.slot;
        EXPECT_EQ(action.HoldsLastKey, row.holdsLastKey) << row.slot;
    }
    const BMD& gate = Models[233];
    EXPECT_FALSE(gate.Actions[0].LockPositions);
    EXPECT_EQ(gate.Actions[0].Positions, nullptr);
    EXPECT_TRUE(gate.Actions[1].LockPositions) << "only action 0 loses its track";
    EXPECT_NE(gate.Actions[1].Positions, nullptr);
}

TEST_F(SkillModelsTest, ACensusMakesNoAdjustment)
{
    WriteModelWithPositionTrack("Data/Skill/HellGate.bmd");
    WriteModel("Data/Skill/Ball01.bmd", {});
    WriteModel("Data/Skill/groundStone.bmd", {});
    ASSERT_TRUE(gLoadData.AccessModel(233, L"Data\\Skill\\", L"HellGate", -1));
    ASSERT_TRUE(gLoadData.AccessModel(289, L"Data\\Skill\\", L"Ball", 1));
    ASSERT_TRUE(gLoadData.AccessModel(332, L"Data\\Skill\\", L"groundStone", -1));
    const Action_t gateBefore = Models[233].Actions[0];
    const Action_t ballBefore = Models[289].Actions[0];
    const Action_t stoneBefore = Models[332].Actions[0];

    vaar::assets::BeginAssetCensus();
    OpenSkills();
    (void)vaar::assets::EndAssetCensus();

    EXPECT_EQ(Models[233].Actions[0].PlaySpeed, gateBefore.PlaySpeed);
    EXPECT_TRUE(Models[233].Actions[0].LockPositions);
    EXPECT_EQ(Models[233].Actions[0].Positions, gateBefore.Positions);
    EXPECT_EQ(Models[289].Actions[0].PlaySpeed, ballBefore.PlaySpeed);
    EXPECT_EQ(Models[332].Actions[0].HoldsLastKey, stoneBefore.HoldsLastKey);
}

TEST_F(SkillModelsTest, SummonTexturesComeFromTwoFoldersAndTheRangePassCoversOpenSlots)
{
    WriteModel("Data/Skill/summon_neil.bmd", {"neil_a.jpg", "neil_b.jpg"});
    WriteTexture("Data/Skill/neil_a.jpg");
    WriteTexture("Data/Effect/neil_b.jpg");
    WriteModel("Data/Skill/Arrow01.bmd", {"arrowtip.jpg"});
    WriteTexture("Data/Skill/arrowtip.jpg");
    WriteModel("Data/Effect/cherryblossom/Skura_iteam_event.bmd", {"petal.jpg"});
    WriteTexture("Data/Skill/petal.jpg");
    OpenSkills();
    EXPECT_EQ(TextureFile(445, 0), L"Data\\Skill\\neil_a.jpg");
    EXPECT_EQ(TextureFile(445, 1), L"Data\\Effect\\neil_b.jpg");
    EXPECT_EQ(TextureFile(267, 0), L"Data\\Skill\\arrowtip.jpg") << "a plain model gets its textures in the range pass";
    EXPECT_EQ(TextureFile(490, 0), L"") << "opened after the range pass";
}

TEST_F(SkillModelsTest, MissingFilesAreReportedAndTheStepGoesOn)
{
    vaar::test::LogCapture data("data");
    OpenSkills();
    EXPECT_GE(data.Count("error", "AccessModel failed: Data\\Skill\\HellGate.bmd"), 1u) << data.Text();
    EXPECT_GE(data.Count("error", "AccessModel failed: Data\\Monster\\nar_condra_7_stone_4.bmd"), 1u);
    EXPECT_TRUE(m_dialogs.empty());
    EXPECT_EQ(Data::Loading::StartupSeamCalls().size(), 4u) << "the event, class and part loads still run";
}

}  // namespace
