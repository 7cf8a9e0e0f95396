#include "Network/World/Movement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/CharacterTable.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/World/InWorldHooks.h"
#include "Network/World/WorldHooks.h"
#include "RecordingAudio.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "UI/Chat/Chat.h"
#include "UI/Hud/HotKeys.h"
#include "World/MapLoad/MapLoad.h"
#include "World/MapManager/MapManager.h"
#include "WorldTestSupport.h"

namespace {

using namespace vaar::test;
using Render::EffectPools::CountEffectRequests;
using Render::EffectPools::RequestKind;

constexpr int kHeroKey = 0x0050;

class MovementTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        HeroKey = kHeroKey;
        Hero = CreateCharacter(kHeroKey, kPlayerModelType, 20, 20, 0.0f);
        Hero->Object.Kind = 1;
        Engine::Object::GetAnimationServices().findPath = [this](CHARACTER& c, int) {
            walksPlanned.push_back(c.Key);
            return calls.pathFound;
        };
        auto& hooks = Network::World::GetInWorldHooks();
        hooks.helperStop = [this] { events.emplace_back("helper stop"); };
        hooks.helperResume = [this] { events.emplace_back("helper resume"); };
        hooks.helperEndSession = [this] { events.emplace_back("helper end"); };
        hooks.helperTakeSummonTeleport = [this] { return summonExpected; };
        hooks.startTeleportCooldown = [this] { events.emplace_back("cooldown"); };
        hooks.sendClientReady = [this] { events.emplace_back("ready"); };
        hooks.resetTemple = [this] { events.emplace_back("temple reset"); };
        hooks.siegeRunning = [this] { return siegeRunning; };
        Network::World::GetWorldHooks().helperRunning = [] { return true; };
        Network::World::GetWorldHooks().heroPlacedByServer = [this] { events.emplace_back("placed"); };
    }

    void TearDown() override
    {
        ::World::MapLoad::Cancel();
        Engine::Object::ResetAnimationServices();
        Hero = nullptr;
        gMapManager.SetServerMap(-1);
        gMapManager.SetServerStage(0);
        WorldTest::TearDown();
    }

    static CHARACTER& Other(int key, int type = kPlayerModelType)
    {
        CHARACTER* c = CreateCharacter(key, type, 5, 5, 0.0f);
        c->Object.Kind = 1;
        return *c;
    }

    static std::vector<std::uint8_t> WalkFrame(int key, int x, int y, int steps, std::size_t length)
    {
        std::vector<std::uint8_t> body = Be16(key);
        Append(body, {5, 5, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                      static_cast<std::uint8_t>(0x30 | steps)});
        body.resize(length - 3, 0);
        return MakeFrame(0xC1, 0xD4, body);
    }

    static std::vector<std::uint8_t> TeleportFrame(int warp, int map, int x, int y, std::size_t length = 15)
    {
        std::vector<std::uint8_t> body = {0};
        Append(body, Le16(warp));
        Append(body, {static_cast<std::uint8_t>(map), static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 3});
        body.resize(length - 3, 0);
        if (length > 15)
            body[12] = 6;  // the server's stage
        return MakeFrame(0xC1, 0x1C, body);
    }

    static void RunLoad()
    {
        for (int frame = 0; frame < 100 && ::World::MapLoad::Active(); ++frame)
            ::World::MapLoad::Pump({});
    }

    [[nodiscard]] int Count(const std::string& event) const
    {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    RecordingAudio audio;
    std::vector<int> walksPlanned;
    std::vector<std::string> events;
    bool summonExpected = false;
    bool siegeRunning = false;
};

TEST_F(MovementTest, WalkNeedsEveryPathStepByte)
{
    struct Case {
        const char* name;
        int steps;
        std::size_t length;
        bool walks;
    };
    const Case cases[] = {
        {"five_steps_short", 5, 12, false}, {"five_steps", 5, 13, true},
        {"no_steps_short", 0, 9, false},    {"no_steps", 0, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHARACTER& other = Other(0x0101);
        other.Walking = 0;
        walksPlanned.clear();
        Dispatch(WalkFrame(0x0101, 30, 31, c.steps, c.length));
        EXPECT_EQ(other.TargetX, c.walks ? 30 : 5);
        EXPECT_EQ(walksPlanned.size(), c.walks ? 1u : 0u);
        EXPECT_EQ(other.Walking, c.walks ? 1 : 0);
    }
}

TEST_F(MovementTest, HeroWalkMovesOnlyTheTileOfAStandingHero)
{
    Hero->Walking = 0;
    Dispatch(WalkFrame(kHeroKey, 40, 41, 0, 10));
    EXPECT_EQ(Hero->PositionX, 40);
    EXPECT_EQ(Hero->PositionY, 41);
    EXPECT_TRUE(walksPlanned.empty());

    Hero->Walking = 1;
    Dispatch(WalkFrame(kHeroKey, 50, 51, 0, 10));
    EXPECT_EQ(Hero->PositionX, 40);
    EXPECT_EQ(Hero->TargetX, 50);
    EXPECT_TRUE(walksPlanned.empty());
}

TEST_F(MovementTest, DeadLockedAndUnknownCharactersTakeNoWalk)
{
    CHARACTER& dead = Other(0x0101);
    dead.DeathTime = 1.0f;
    CHARACTER& locked = Other(0x0102);
    locked.MovementLock = 2.0f;
    Dispatch(WalkFrame(0x0101, 30, 30, 0, 10));
    Dispatch(WalkFrame(0x0102, 30, 30, 0, 10));
    Dispatch(WalkFrame(0x0999, 30, 30, 0, 10));
    EXPECT_EQ(dead.TargetX, 5);
    EXPECT_EQ(locked.TargetX, 30);
    EXPECT_TRUE(walksPlanned.empty());
}

TEST_F(MovementTest, WalkWithoutPathStandsAndMonstersGoToTheHelper)
{
    calls.pathFound = false;
    CHARACTER& monster = Other(0x0201, 7);
    monster.Object.Kind = 2;
    monster.Walking = 1;
    Dispatch(WalkFrame(0x0201, 9, 9, 0, 10));
    EXPECT_EQ(monster.Walking, 0);
    EXPECT_EQ(calls.helperTargets, std::vector<int>{0x0201});
}

TEST_F(MovementTest, StepperModelStepsAtOnce)
{
    CHARACTER& stepper = Other(0x0301, 732);
    Dispatch(WalkFrame(0x0301, 8, 9, 0, 10));
    EXPECT_EQ(stepper.PositionX, 8);
    EXPECT_EQ(stepper.PositionY, 9);
    EXPECT_FLOAT_EQ(stepper.PushTime, 1.0f);
    EXPECT_TRUE(walksPlanned.empty());
}

TEST_F(MovementTest, PlacementOfTheBurstingModelExplodesFirst)
{
    CHARACTER& burst = Other(0x0401, 289);
    burst.Walking = 1;
    Dispatch(MakeFrame(0xC1, 0x15, {0x04, 0x01, 7, 8}));
    EXPECT_EQ(std::count(audio.calls.begin(), audio.calls.end(), "PlaySound 27"), 1);
    EXPECT_EQ(CountEffectRequests(RequestKind::Bomb), 1);
    EXPECT_EQ(burst.PositionX, 7);
    EXPECT_EQ(burst.TargetY, 8);
    EXPECT_EQ(burst.Walking, 0);
    EXPECT_FLOAT_EQ(burst.PushTime, 1.0f);

    CHARACTER& plain = Other(0x0402);
    Dispatch(MakeFrame(0xC1, 0x15, {0x04, 0x02, 3, 4}));
    EXPECT_EQ(plain.PositionX, 3);
    EXPECT_EQ(CountEffectRequests(RequestKind::Bomb), 1);
    Dispatch(MakeFrame(0xC1, 0x15, {0x00, kHeroKey, 3, 4}));
    EXPECT_EQ(Count("placed"), 1);
}

TEST_F(MovementTest, TeleportInsideTheMapKeepsTheSurroundings)
{
    gMapManager.SetServerMap(5);
    Other(0x0101);
    const int banners = UI::Hud::MapNameShownCount();
    Dispatch(TeleportFrame(0, 5, 60, 61));
    EXPECT_EQ(Hero->PositionX, 60);
    EXPECT_FLOAT_EQ(Hero->Object.Position[0], 6050.0f);
    EXPECT_FLOAT_EQ(Hero->Object.Angle[2], 90.0f);
    EXPECT_GE(SlotOf(0x0101), 0);
    EXPECT_EQ(UI::Hud::MapNameShownCount(), banners);
    EXPECT_EQ(CountEffectRequests(RequestKind::TeleportEnd), 1);
    EXPECT_EQ(Count("cooldown"), 1);
    EXPECT_EQ(Count("helper stop"), 1);
    EXPECT_EQ(log.Count("[core] [info] 0x1C [ReceiveTeleport(0)]"), 1u);
}

TEST_F(MovementTest, TeleportIntoTheLoadedMapCompletesInTheSameFrame)
{
    gMapManager.SetServerMap(5);
    Other(0x0101);
    summonExpected = true;
    const int banners = UI::Hud::MapNameShownCount();
    Dispatch(TeleportFrame(3, 5, 60, 61));
    EXPECT_FALSE(::World::MapLoad::Active());
    EXPECT_EQ(SlotOf(0x0101), -1);
    EXPECT_GE(SlotOf(kHeroKey), 0);
    EXPECT_EQ(UI::Hud::MapNameShownCount(), banners + 1);
    EXPECT_EQ(Count("helper end"), 1);
    EXPECT_EQ(Count("ready"), 1);
    EXPECT_EQ(Count("helper resume"), 1);
    EXPECT_FLOAT_EQ(Hero->Object.Alpha, 0.0f);
}

TEST_F(MovementTest, TeleportIntoAnotherMapCompletesAfterTheLoad)
{
    gMapManager.SetServerMap(5);
    Other(0x0101);
    const int banners = UI::Hud::MapNameShownCount();
    Dispatch(TeleportFrame(3, 7, 60, 61));
    EXPECT_TRUE(::World::MapLoad::Active());
    EXPECT_EQ(gMapManager.WorldActive, 7);
    EXPECT_EQ(SlotOf(0x0101), -1);
    EXPECT_EQ(Count("ready"), 0);
    EXPECT_EQ(UI::Hud::MapNameShownCount(), banners);

    RunLoad();
    ASSERT_FALSE(::World::MapLoad::Active());
    EXPECT_EQ(Count("ready"), 1);
    EXPECT_EQ(UI::Hud::MapNameShownCount(), banners + 1);
    ASSERT_FALSE(UI::Chat::SystemLines().empty());
    EXPECT_EQ(UI::Chat::SystemLines().back().text.rfind(L"Welcome to ", 0), 0u);
    EXPECT_EQ(log.Count("[core] [info] 0x1C [ReceiveTeleport(3)]"), 1u);

    // A frame held while the load ran is handled after it, in the new map.
    CHARACTER& arrived = Other(0x0102);
    Dispatch(WalkFrame(0x0102, 66, 67, 0, 10));
    EXPECT_EQ(arrived.TargetX, 66);
}

TEST_F(MovementTest, TeleportStageNeedsSixteenBytes)
{
    gMapManager.SetServerMap(5);
    Dispatch(TeleportFrame(0, 5, 1, 1, 15));
    EXPECT_EQ(gMapManager.GetServerStage(), 0);
    Dispatch(TeleportFrame(0, 5, 1, 1, 16));
    EXPECT_EQ(gMapManager.GetServerStage(), 6);
    EXPECT_EQ(Network::World::GetTeleportStage(TeleportFrame(0, 5, 1, 1, 16)), 6);
    EXPECT_EQ(Network::World::GetTeleportStage(TeleportFrame(0, 5, 1, 1, 15)), 0);
}

TEST_F(MovementTest, LeavingTheTempleResetsItsState)
{
    struct Case {
        const char* name;
        int from;
        int to;
        int resets;
    };
    const Case cases[] = {{"leave", 46, 3, 1}, {"between_temples", 46, 47, 0}, {"outside", 3, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        gMapManager.SetServerMap(c.from);
        Dispatch(TeleportFrame(0, c.to, 1, 1));
        EXPECT_EQ(Count("temple reset"), c.resets);
    }
}

TEST_F(MovementTest, SiegeVariantSurvivesTheTeleport)
{
    gMapManager.SetServerMap(30);
    Hero->HeadMarkType = 7;
    siegeRunning = true;
    Network::World::GetInWorldHooks().helperStop = [] { Hero->HeadMarkType = 0; };
    Dispatch(TeleportFrame(0, 30, 1, 1));
    EXPECT_EQ(Hero->HeadMarkType, 7);

    siegeRunning = false;
    Dispatch(TeleportFrame(0, 30, 1, 1));
    EXPECT_EQ(Hero->HeadMarkType, 0);
}

}  // namespace
