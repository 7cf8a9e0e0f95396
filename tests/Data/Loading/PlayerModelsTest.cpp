#include "Data/Loading/PlayerModels.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "Data/Loading/LoadData.h"
#include "Data/Loading/PlayerSkeleton.h"
#include "Data/Loading/StartupSeams.h"
#include "LoadDataFixture.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Models/ModelTable.h"
#include "Support/LogCapture.h"
#include "Text/Utf8.h"

namespace {

constexpr int kSkeleton = 1198;

class PlayerModelsTest : public vaar::test::LoadDataFixture {
protected:
    PlayerModelsTest() { Data::Loading::ResetStartupSeams(); }
    ~PlayerModelsTest() override
    {
        unsetenv("VAAR_PLAYER_MODEL");
        Data::Loading::ResetStartupSeams();
    }
};

float Speed(int action)
{
    return Models[kSkeleton].Actions[action].PlaySpeed;
}

struct SkeletonCase {
    const char* name;
    int actions;
    bool newRowsApplied;
};

class PlayerSkeletonTest : public PlayerModelsTest, public testing::WithParamInterface<SkeletonCase> {};

TEST_P(PlayerSkeletonTest, TunesTheSpeedsOfTheActionsTheModelHas)
{
    const SkeletonCase& c = GetParam();
    WriteModel("Data/Player/Player.bmd", {}, c.actions);
    OpenPlayers();
    const BMD& model = Models[kSkeleton];
    ASSERT_EQ(model.NumActions, c.actions);
    EXPECT_EQ(model.HeadIndex, 20);
    EXPECT_EQ(model.NeckIndex, 6);
    EXPECT_EQ(model.Spine1Index, 13);
    EXPECT_EQ(Speed(1), 0.28f);
    EXPECT_EQ(Speed(32), 0.76f);
    EXPECT_EQ(Speed(263), 0.225f);
    EXPECT_EQ(Speed(283), 0.16f);
    const float asRead = Speed(0);  // action 0 is never tuned
    EXPECT_EQ(Speed(38), asRead);
    EXPECT_EQ(Speed(284), c.newRowsApplied ? 0.28f : asRead);
    EXPECT_EQ(Speed(c.actions - 1), c.newRowsApplied ? 0.30f : asRead);
    EXPECT_TRUE(model.Actions[72].HoldsLastKey);
    EXPECT_TRUE(model.Actions[232].HoldsLastKey);
    EXPECT_EQ(std::count(Data::Loading::StartupSeamCalls().begin(), Data::Loading::StartupSeamCalls().end(),
                         "attack speed"),
              1);
    EXPECT_TRUE(m_dialogs.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerSkeletonTest,
                         testing::Values(SkeletonCase{"ThreeHundredThirteenActions", 313, false},
                                         SkeletonCase{"ThreeHundredFourteenActions", 314, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PlayerModelsTest, AShortSkeletonIsTunedAsFarAsItGoes)
{
    WriteModel("Data/Player/Player.bmd", {}, 3);
    OpenPlayers();
    EXPECT_EQ(Speed(1), 0.28f);
    EXPECT_EQ(Speed(2), 0.28f);
}

TEST_F(PlayerModelsTest, ASkeletonWithMeshesIsAFatalDataError)
{
    vaar::test::LogCapture core("core");
    WriteModel("Data/Player/Player.bmd", {"body.jpg"}, 3);
    WriteModel("Data/Skill/youngza.bmd", {"y.jpg"});
    OpenPlayers();
    EXPECT_EQ(core.Count("info", "Player.bmd file error."), 1u);
    ASSERT_EQ(m_dialogs.size(), 1u);
    EXPECT_EQ(m_dialogs[0].message, "Player.bmd file error!!!");
    EXPECT_EQ(Models[195].NumMeshes, 1) << "the step goes on";
}

struct NameCase {
    const char* name;
    const char* value;  // null: unset
    const char* file;
};

class PlayerModelNameTest : public PlayerModelsTest, public testing::WithParamInterface<NameCase> {};

TEST_P(PlayerModelNameTest, TheEnvironmentNamesTheSkeletonFile)
{
    const NameCase& c = GetParam();
    if (c.value != nullptr)
        setenv("VAAR_PLAYER_MODEL", c.value, 1);
    WriteModel(std::string("Data/Player/") + c.file, {}, 3);
    OpenPlayers();
    EXPECT_EQ(Models[kSkeleton].NumActions, 3);
    EXPECT_EQ(gLoadData.GetModelFile(kSkeleton), L"Data\\Player\\" + Core::Text::FromUtf8(c.file));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerModelNameTest,
                         testing::Values(NameCase{"Unset", nullptr, "Player.bmd"},
                                         NameCase{"Empty", "", "Player.bmd"},
                                         NameCase{"Set", "SkeletonB", "SkeletonB.bmd"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PlayerModelsTest, ACensusCreatesNoTableAndWritesNoSpeed)
{
    DestroyModelSlots();
    vaar::assets::BeginAssetCensus();
    OpenPlayers();
    const auto census = vaar::assets::EndAssetCensus();
    EXPECT_EQ(Models, nullptr);
    EXPECT_EQ(census.models.front().path, "Data\\Player\\Player.bmd");
    EXPECT_NE(std::find(census.files.begin(), census.files.end(), "data/player/playerextraactions.bmd"),
              census.files.end());
    EXPECT_TRUE(m_dialogs.empty());
    AllocateModelSlots();
}

TEST_F(PlayerModelsTest, AllocatingTwiceKeepsTheLoadedModels)
{
    WriteModel("Data/Player/Player.bmd", {}, 3);
    OpenPlayers();
    AllocateModelSlots();
    EXPECT_EQ(Models[kSkeleton].NumActions, 3);
}

TEST(PlayerSkeleton, TheSpeedTableCoversItsRunsInOrder)
{
    const auto rows = Data::Loading::PlayerActionSpeeds();
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GT(rows[i].first, rows[i - 1].last) << i;
    EXPECT_EQ(rows.back().last, 313);
    EXPECT_TRUE(rows.back().onlyPastAction313);
}

TEST(PlayerBodyParts, BodyFormsAndRows)
{
    EXPECT_FALSE(Engine::Object::HasPlayerBodyForm(1, 3));
    EXPECT_FALSE(Engine::Object::HasPlayerBodyForm(1, 7));
    EXPECT_TRUE(Engine::Object::HasPlayerBodyForm(1, 5));
    EXPECT_TRUE(Engine::Object::HasPlayerBodyForm(0, 3));
    ASSERT_EQ(Engine::Object::PlayerBodyParts().size(), 5u);
    EXPECT_EQ(Engine::Object::PlayerBodyParts()[4].firstSlot, 9520);
}

}  // namespace
