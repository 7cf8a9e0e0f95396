#include "Network/Events/FortressBossHatchery.h"

#include <gtest/gtest.h>

#include <array>

#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/ClassTypes.h"
#include "EventTestSupport.h"
#include "GameLogic/Direction.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "GameLogic/Items/HornMounts.h"
#include "Gameplay/Hero/HeroSession.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/EventBattle/FortressWindows.h"
#include "World/Events/DizOvez.h"
#include "World/Events/EventMaps.h"
#include "World/Events/FortressEvents.h"
#include "World/MapManager/MapManager.h"

namespace {

using namespace vaar::test;

constexpr int kAltarNpcKey = 0x0155;

std::vector<Action_t> s_actions(314);

class FortressBossHatcheryTest : public EventTest {
protected:
    void SetUp() override
    {
        EventTest::SetUp();
        AllocateModelSlots();
        Models[kPlayerModelType].NumActions = static_cast<std::int16_t>(s_actions.size());
        Models[kPlayerModelType].Actions = s_actions.data();
        Hero = CreateCharacter(0x0040, kPlayerModelType, 10, 10, 0.0f);
        CreateCharacter(kAltarNpcKey, 300, 12, 12, 0.0f);
        TargetNpc = SlotOf(kAltarNpcKey);
        M34DizOvez1st::ResetFortress();
        M39Revuzuz3rd::ResetBossBattle();
        M39Revuzuz3rd::Revuzuz3rdInit();
        UI::Revuzuz::ResetWindows();
        UI::DizOvez::ResetCountdown();
        Engine::Object::ClearAnimationCallLog();
    }
    void TearDown() override
    {
        GameLogic::Items::SetHornMountModels({});
        Models[kPlayerModelType].NumActions = 0;
        Models[kPlayerModelType].Actions = nullptr;
        TargetNpc = -1;
        Hero = nullptr;
        EventTest::TearDown();
    }

    static std::vector<std::uint8_t> Sub(std::uint8_t code, std::uint8_t sub, std::vector<std::uint8_t> rest)
    {
        std::vector<std::uint8_t> body{sub};
        Append(body, rest);
        return Frame(code, body);
    }

    static std::vector<std::uint8_t> Contract(std::uint8_t result)
    {
        return Sub(0xBD, 0x03, {result, 2, 0x01, 0x3F});  // altar 319 - 316 = 3
    }
};

}  // namespace

TEST_F(FortressBossHatcheryTest, RefusedContractNoticeFollowsTheHeroLevel)
{
    struct Case {
        const char* name;
        int level;
        std::size_t lines;
    };
    const Case cases[] = {{"level_259", 259, 2}, {"level_260", 260, 1}};
    for (const Case& c : cases) {
        UI::Dialogs::ClearConfirms();
        Hero->Object.Buff.RegisterBuff(26);
        CharacterAttribute->Level = static_cast<std::uint16_t>(c.level);
        Dispatch(Contract(0));
        EXPECT_FALSE(Hero->Object.Buff.isBuff(26)) << c.name;
        ASSERT_EQ(UI::Dialogs::PendingConfirms().size(), 1u) << c.name;
        EXPECT_EQ(UI::Dialogs::PendingConfirms()[0].lines.size(), c.lines) << c.name;
    }
}

TEST_F(FortressBossHatcheryTest, AcceptedContractConfirmsUnlessOnAHornMount)
{
    struct Case {
        const char* name;
        bool hornMount;
        std::vector<std::string> sent;
        int buttonDown;
    };
    const Case cases[] = {{"on_foot", false, {"SendDizovezContractRequest"}, 2}, {"horn_mount", true, {}, 0}};
    for (const Case& c : cases) {
        UI::Dialogs::ClearConfirms();
        requests.clear();
        M34DizOvez1st::ResetFortress();
        Hero->Companion.Type = 7870;
        const int horn[] = {7870};
        GameLogic::Items::SetHornMountModels(c.hornMount ? std::span<const int>(horn) : std::span<const int>());
        Dispatch(Contract(1));
        const auto& fortress = M34DizOvez1st::Fortress();
        EXPECT_EQ(fortress.backUpKey, kAltarNpcKey) << c.name;
        EXPECT_EQ(fortress.altar, 3) << c.name;
        EXPECT_EQ(fortress.altarState, 2) << c.name;
        EXPECT_TRUE(Hero->Object.Buff.isBuff(26)) << c.name;
        EXPECT_EQ(Hero->Object.CurrentAction, 238) << c.name;
        EXPECT_TRUE(requests.empty()) << c.name;  // nothing before the OK
        ASSERT_EQ(UI::Dialogs::PendingConfirms().size(), 1u) << c.name;
        EXPECT_TRUE(UI::Dialogs::Answer(true));
        EXPECT_EQ(requests, c.sent) << c.name;
        EXPECT_EQ(fortress.buttonDown, c.buttonDown) << c.name;
        EXPECT_EQ(UI::Dialogs::PendingConfirms().size(), c.hornMount ? 1u : 0u) << c.name;
    }
    const auto& recorded = Engine::Object::AnimationCallLog();
    EXPECT_TRUE(std::any_of(recorded.begin(), recorded.end(), [](const auto& call) {
        return call.name == "SendRequestAction" && call.args.size() == 2 && call.args[1] == 130;
    }));
}

TEST_F(FortressBossHatcheryTest, RevuzuzBattlePanelByStateOnTheBossMapOnly)
{
    struct Case {
        const char* name;
        int world;
        std::uint8_t state;
        std::uint8_t detail;
        bool visible;
        int stored;  ///< the state the boss battle keeps; -1 none
    };
    const Case cases[] = {{"2_5_hides", 39, 2, 5, false, 2},   {"2_9_shows", 39, 2, 9, true, 2},
                          {"3_2_hides", 39, 3, 2, false, 3},   {"3_3_shows", 39, 3, 3, true, 3},
                          {"other_map", 10, 2, 9, false, -1}};
    for (const Case& c : cases) {
        gMapManager.WorldActive = c.world;
        UI::Revuzuz::ResetWindows();
        M39Revuzuz3rd::ResetBossBattle();
        UI::Revuzuz::SetBattleInfoVisible(false);
        Dispatch(Sub(0xD1, 0x03, {c.state, c.detail}));
        EXPECT_EQ(UI::Revuzuz::Windows().battleInfoVisible, c.visible) << c.name;
        EXPECT_EQ(M39Revuzuz3rd::BossBattle().state, c.stored) << c.name;
    }
    // The current-state packet passes anywhere and marks a won battle.
    gMapManager.WorldActive = 10;
    Dispatch(Sub(0xD1, 0x02, {4, 2}));
    EXPECT_EQ(M39Revuzuz3rd::BossBattle().state, 4);
    EXPECT_TRUE(M39Revuzuz3rd::IsSuccessBattle());
}

TEST_F(FortressBossHatcheryTest, HeroListAndFortressRelays)
{
    Dispatch(Sub(0xBD, 0x08, {0}));
    EXPECT_TRUE(M34DizOvez1st::Fortress().worldRank.empty());

    std::vector<std::uint8_t> list{2};
    for (int i = 0; i < 2; ++i) {
        std::vector<std::uint8_t> entry{static_cast<std::uint8_t>(i + 1)};
        Append(entry, NameField("H" + std::to_string(i)));
        entry.push_back(0);
        Append(entry, vaar::test::Le32(500 - static_cast<std::uint32_t>(i)));
        Append(entry, {16, 0, 0, 0});
        Append(list, entry);
    }
    Dispatch(Sub(0xBD, 0x08, list));
    const auto& rank = M34DizOvez1st::Fortress().worldRank;
    ASSERT_EQ(rank.size(), 2u);
    EXPECT_EQ(rank[1].rank, 2);
    EXPECT_EQ(rank[1].name, L"H1");
    EXPECT_EQ(rank[1].score, 499u);
    EXPECT_EQ(rank[1].clientClass, Engine::Object::ChangeServerClassTypeToClientClassType(16));

    Dispatch(Sub(0xBD, 0x00, {1, 2}));
    EXPECT_EQ(M34DizOvez1st::IsDizOvez1stMVPStart(), 1);
    EXPECT_EQ(g_Direction.DizOvezState, 2);

    gMapManager.WorldActive = 34;
    Dispatch(Sub(0xBD, 0x04, {1, 45}));
    EXPECT_EQ(M34DizOvez1st::Fortress().minutes, 45);
    EXPECT_EQ(UI::DizOvez::CountdownShown().hours, 1);
    gMapManager.WorldActive = 0;
    Dispatch(Sub(0xBD, 0x04, {0, 5}));
    EXPECT_EQ(M34DizOvez1st::Fortress().minutes, 45);  // kept only on the fortress map
    EXPECT_EQ(UI::DizOvez::CountdownShown().minutes, 5);

    Dispatch(Sub(0xBD, 0x09, {15}));
    EXPECT_EQ(M34DizOvez1st::Fortress().chaosBonus, 15);
    Dispatch(Sub(0xBD, 0x0C, {0, 0, 1, 2, 3, 4}));
    EXPECT_EQ(M34DizOvez1st::Fortress().tankerStart, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    Dispatch(Sub(0xD1, 0x10, {3, 1}));
    EXPECT_EQ(EPOCH4A::Hatchery().state, 3);
    EXPECT_EQ(EPOCH4A::Hatchery().detail, 1);
}
