#include "Engine/Object/Selection/Selection.h"

#include <gtest/gtest.h>

#include <cwchar>

#include "Core/Input/LegacyMouse.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/GroundItems.h"
#include "Gameplay/CharacterStats/PartyList.h"
#include "Gameplay/Hero/HeroSession.h"
#include "Render/Drawing/LegacyView.h"
#include "Scenes/Cameras/CameraState.h"

namespace {

using namespace Input::Selection;

constexpr float kX = 5000.0f;
constexpr float kY = 5000.0f;

void PutBoxAround(OBJECT& o, float height)
{
    o.Live = 1;
    o.Visible = true;
    o.Alpha = 1.0f;
    o.Position[0] = kX;
    o.Position[1] = kY;
    o.Position[2] = height;
    o.OBB = OBB_t{{kX - 50.0f, kY - 50.0f, height}, {100.0f, 0.0f, 0.0f}, {0.0f, 100.0f, 0.0f}, {0.0f, 0.0f, 200.0f}};
}

class SelectionTest : public testing::Test {
protected:
    void SetUp() override
    {
        Engine::Object::ResetCharactersForTests();
        ClearItems();
        ResetSelectionServices();
        InitPartyList();
        SceneFlag = 5;
        SelectedCharacter = SelectedNpc = SelectedItem = SelectedOperate = Attacking = -1;
        MouseLButton = MouseLButtonPush = MouseRButton = MouseRButtonPush = MouseOnWindow = false;
        // A ray straight down through (kX, kY) from a camera above it.
        MousePosition[0] = MouseTarget[0] = kX;
        MousePosition[1] = MouseTarget[1] = kY;
        MousePosition[2] = 2000.0f;
        MouseTarget[2] = -2000.0f;
        g_Camera.position[0] = kX;
        g_Camera.position[1] = kY;
        g_Camera.position[2] = 2000.0f;
        std::wcscpy(Hero->Name, L"herald");
        Hero->Object.Kind = 1;
    }
    void TearDown() override { ResetSelectionServices(); }

    static CHARACTER& Put(int slot, std::uint8_t kind, float height)
    {
        CHARACTER& c = CharactersClient[slot];
        c.Object.Kind = kind;
        PutBoxAround(c.Object, height);
        return c;
    }
};

TEST_F(SelectionTest, NearerMonsterWinsWhateverTheSlotOrder)
{
    Put(3, 2, 0.0f);
    Put(8, 2, 500.0f);
    SelectObjectsWithRay();
    EXPECT_EQ(SelectedCharacter, 8);
    EXPECT_EQ(Attacking, -1);
}

TEST_F(SelectionTest, AltPrefersAGroundItemOverTheMonsterItLiesOn)
{
    Put(3, 2, 0.0f);
    PutBoxAround(Engine::Object::GroundItems()[6].Object, 0.0f);
    SelectObjectsWithRay();
    EXPECT_EQ(SelectedCharacter, 3);
    EXPECT_EQ(SelectedItem, -1);
    GetSelectionServices().altHeld = [] { return true; };
    SelectObjectsWithRay();
    EXPECT_EQ(SelectedItem, 6);
    EXPECT_EQ(SelectedCharacter, -1);
}

struct NeverPickedCase {
    const char* name;
    void (*prepare)(CHARACTER& c);
};

class NeverPickedTest : public SelectionTest, public testing::WithParamInterface<NeverPickedCase> {};

TEST_P(NeverPickedTest, IsNotPicked)
{
    CHARACTER& c = Put(3, 2, 0.0f);
    GetParam().prepare(c);
    EXPECT_EQ(SelectCharacter(kMonsters | kPlayers), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NeverPickedTest,
    testing::Values(NeverPickedCase{"Dying", [](CHARACTER& c) { c.DeathTime = 1.0f; }},
                    NeverPickedCase{"Buff27", [](CHARACTER& c) { c.Object.Buff.RegisterBuff(eBuffState{27}); }},
                    NeverPickedCase{"Invisible", [](CHARACTER& c) { c.Object.Visible = false; }},
                    NeverPickedCase{"Faded", [](CHARACTER& c) { c.Object.Alpha = 0.0f; }},
                    NeverPickedCase{"OffTheRay", [](CHARACTER& c) { c.Object.OBB.origin[0] += 500.0f; }}),
    [](const testing::TestParamInfo<NeverPickedCase>& p) { return std::string(p.param.name); });

TEST_F(SelectionTest, HeroIsNeverPickedOutsideTheCharacterScene)
{
    Put(0, 1, 0.0f);  // slot 0 is the hero
    EXPECT_EQ(SelectCharacter(kPlayers), -1);
    SceneFlag = 4;
    EXPECT_EQ(SelectCharacter(kPlayers), 0);
}

TEST_F(SelectionTest, ElfHealingSkillPicksThePartyMemberBeforeTheMonster)
{
    Put(3, 1, 0.0f);    // the party member, farther
    Put(8, 2, 500.0f);  // the monster, nearer
    GetSelectionServices().heroBaseClass = [] { return 2; };
    int skill = 26;
    GetSelectionServices().heroBaseSkill = [&skill] { return skill; };
    SelectObjectsWithRay();
    EXPECT_EQ(SelectedCharacter, 3);
    skill = 7;
    SelectObjectsWithRay();
    EXPECT_EQ(SelectedCharacter, 8);
}

TEST_F(SelectionTest, OverTheInterfaceNothingIsPickedButTheKeptTargetStays)
{
    Put(3, 2, 0.0f);
    PutBoxAround(Engine::Object::GroundItems()[6].Object, 0.0f);
    GetSelectionServices().autoAttack = [] { return true; };
    GetSelectionServices().mouseOverInterface = [] { return true; };
    SelectedCharacter = 3;
    Attacking = 2;
    SelectObjectsWithRay();
    EXPECT_EQ(SelectedCharacter, 3);
    EXPECT_EQ(SelectedItem, -1);
    MouseRButtonPush = true;  // a press drops the kept target
    SelectObjectsWithRay();
    EXPECT_EQ(SelectedCharacter, -1);
    EXPECT_EQ(Attacking, -1);
}

TEST_F(SelectionTest, PartyNamesResolveToSlotsOrTheHero)
{
    CHARACTER& member = Put(4, 1, 0.0f);
    std::wcscpy(member.Name, L"scout");
    PartyNumber = 3;
    std::wcscpy(Party[0].Name, L"scout");
    std::wcscpy(Party[1].Name, L"herald");
    std::wcscpy(Party[2].Name, L"absent");
    for (int i = 0; i < 3; ++i)
        Party[i].CharacterIndex = kPartyUnresolved;
    static_cast<void>(SelectCharacter(kMonsters));
    EXPECT_EQ(Party[0].CharacterIndex, 4);
    EXPECT_EQ(Party[1].CharacterIndex, kPartyIsHero);
    EXPECT_EQ(Party[2].CharacterIndex, -1);
}

TEST(SelectionRulesTest, AlliedSkillsOnlyForTheTwoSupportClasses)
{
    EXPECT_TRUE(AimsAtAllies(0, 15));
    EXPECT_TRUE(AimsAtAllies(2, 423));
    EXPECT_FALSE(AimsAtAllies(1, 26));
    EXPECT_FALSE(AimsAtAllies(2, 1));
}

}  // namespace
