#include "Engine/Object/PlayerModels/PlayerExtraActions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Data/Content/Content.h"
#include "Data/Loading/LoadDataFixture.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "Support/LogCapture.h"

namespace {

using Engine::Object::ExtraActionsResult;
using vaar::test::ModelRecipe;

// A skeleton model of `actions` actions, each of `keys` keys, its last
// bone a dummy.
ModelRecipe Skeleton(int actions, int keys)
{
    ModelRecipe recipe = vaar::test::SmallModel();
    recipe.meshes.clear();
    recipe.actions.assign(static_cast<std::size_t>(actions), vaar::test::ActionSpec{keys, false, {}});
    vaar::test::BoneSpec dummy;
    dummy.name = "Dummy";
    dummy.parent = 0;
    dummy.dummy = true;
    recipe.bones.push_back(dummy);
    for (vaar::test::BoneSpec& bone : recipe.bones) {
        if (bone.dummy)
            continue;
        bone.keys.assign(static_cast<std::size_t>(actions),
                         std::vector<vaar::test::KeySpec>(static_cast<std::size_t>(keys)));
    }
    return recipe;
}

class PlayerExtraActionsTest : public vaar::test::LoadDataFixture {
protected:
    void WriteExtra(const ModelRecipe& recipe)
    {
        const auto bytes = vaar::test::Version10File(recipe);
        m_root.Write("Data/Player/PlayerExtraActions.bmd", std::string(bytes.begin(), bytes.end()));
        Content::Refresh();
    }
    void LoadPlayer(int actions)
    {
        const auto bytes = vaar::test::Version10File(Skeleton(actions, 2));
        m_root.Write("Data/Player/Player.bmd", std::string(bytes.begin(), bytes.end()));
        Content::Refresh();
        ASSERT_TRUE(Models[1198].Open2(L"Data\\Player\\", L"Player.bmd", true));
    }
    BMD& Player() { return Models[1198]; }
};

TEST_F(PlayerExtraActionsTest, AppendsThirtyActionsOfTheSameSkeleton)
{
    LoadPlayer(284);
    ModelRecipe extra = Skeleton(30, 3);
    extra.bones[0].keys[0][2].position = {1.0f, 2.0f, 3.0f};
    WriteExtra(extra);
    EXPECT_EQ(Engine::Object::OpenPlayerExtraActions(), ExtraActionsResult::Appended);
    ASSERT_EQ(Player().NumActions, 314);
    EXPECT_EQ(Player().Actions[284].NumKeys, 3);
    EXPECT_EQ(Player().Actions[283].NumKeys, 2);
    ASSERT_NE(Player().Bones[0].Keys[284].Position, nullptr);
    EXPECT_FLOAT_EQ(Player().Bones[0].Keys[284].Position[2][2], 3.0f);
    EXPECT_NE(Player().Bones[1].Keys[313].Rotation, nullptr);
    EXPECT_EQ(Engine::Object::OpenPlayerExtraActions(), ExtraActionsResult::AlreadyExtended);
}

TEST_F(PlayerExtraActionsTest, MissingFileIsSilent)
{
    LoadPlayer(284);
    vaar::test::LogCapture log("data");
    EXPECT_EQ(Engine::Object::OpenPlayerExtraActions(), ExtraActionsResult::NoFile);
    EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

TEST_F(PlayerExtraActionsTest, ExtendedPlayerIsLeftAlone)
{
    LoadPlayer(285);
    WriteExtra(Skeleton(30, 2));
    EXPECT_EQ(Engine::Object::OpenPlayerExtraActions(), ExtraActionsResult::AlreadyExtended);
    EXPECT_EQ(Player().NumActions, 285);
}

struct RefusalCase {
    const char* name;
    int playerActions;
    int extraActions;
    int extraBones;  // extra bones appended to the extra file's skeleton
    const char* message;
};

class ExtraActionsRefusalTest : public PlayerExtraActionsTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(ExtraActionsRefusalTest, RefusedAndUnchanged)
{
    const RefusalCase& c = GetParam();
    LoadPlayer(c.playerActions);
    ModelRecipe extra = Skeleton(c.extraActions, 2);
    for (int i = 0; i < c.extraBones; ++i) {
        vaar::test::BoneSpec bone = extra.bones[0];
        bone.name = "Extra" + std::to_string(i);
        extra.bones.push_back(bone);
    }
    WriteExtra(extra);
    vaar::test::LogCapture log("data");
    EXPECT_EQ(Engine::Object::OpenPlayerExtraActions(), ExtraActionsResult::Refused);
    EXPECT_EQ(log.Count("error", c.message), 1u) << log.Text();
    EXPECT_EQ(Player().NumActions, c.playerActions);
}

const RefusalCase kRefusals[] = {
    {"PlayerShort", 283, 30, 0, "the player model holds 283 actions, not 284"},
    {"ExtraHas29", 284, 29, 0, "Data\\Player\\PlayerExtraActions.bmd holds 29 actions, the game names 30"},
    {"ExtraHas31", 284, 31, 0, "Data\\Player\\PlayerExtraActions.bmd holds 31 actions, the game names 30"},
    {"BoneCount", 284, 30, 1, "is not the player's: it has 4 bones, the player 3"},
};

INSTANTIATE_TEST_SUITE_P(Checks, ExtraActionsRefusalTest, testing::ValuesIn(kRefusals),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PlayerExtraActionsTest, SharedPlayerModelIsRefused)
{
    LoadPlayer(284);
    WriteExtra(Skeleton(30, 2));
    Models[1199].DataOwner = Player().DataOwner;  // a second user of the same data
    vaar::test::LogCapture log("data");
    EXPECT_EQ(Engine::Object::OpenPlayerExtraActions(), ExtraActionsResult::Refused);
    EXPECT_EQ(log.Count("error", "the player model is not loaded on its own"), 1u) << log.Text();
}

TEST(SkeletonDifferenceTest, FirstDifferenceWins)
{
    BMD a;
    BMD b;
    vaar::test::BuildModel(Skeleton(1, 1), a);
    ModelRecipe other = Skeleton(1, 1);
    other.bones[2].name = "AnotherDummyName";  // dummy names do not count
    vaar::test::BuildModel(other, b);
    EXPECT_EQ(Engine::Object::SkeletonDifference(a, b), "");
    other.bones[1].name = "Bip01 Neck";
    vaar::test::BuildModel(other, b);
    EXPECT_EQ(Engine::Object::SkeletonDifference(a, b), "bone 1 has another name");
    other = Skeleton(1, 1);
    other.bones[1].dummy = true;
    other.bones[1].keys.clear();
    vaar::test::BuildModel(other, b);
    EXPECT_EQ(Engine::Object::SkeletonDifference(a, b), "bone 1 is a dummy in only one of them");
    other = Skeleton(1, 1);
    other.bones[1].parent = -1;
    vaar::test::BuildModel(other, b);
    EXPECT_EQ(Engine::Object::SkeletonDifference(a, b), "bone 1 has another parent");
}

TEST(SkeletonDifferenceTest, NamesCompareOnThirtyTwoBytes)
{
    BMD a;
    BMD b;
    vaar::test::BuildModel(Skeleton(1, 1), a);
    vaar::test::BuildModel(Skeleton(1, 1), b);
    std::memset(a.Bones[0].Name, 'x', 32);
    std::memset(b.Bones[0].Name, 'x', 32);
    EXPECT_EQ(Engine::Object::SkeletonDifference(a, b), "");
}

}  // namespace
