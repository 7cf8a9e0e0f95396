#include "Network/World/WorldEntry.h"

#include <gtest/gtest.h>

#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Network/Protocol/ProtocolState.h"
#include "Scenes/SceneServices.h"
#include "UI/Chat/Chat.h"
#include "UI/Windows/Windows.h"
#include "World/MapLoad/MapLoad.h"
#include "World/MapManager/MapManager.h"
#include "WorldTestSupport.h"

namespace {

using namespace vaar::test;

struct JoinValues {
    int world = 3;
    int x = 140, y = 120, direction = 3;
    std::uint64_t experience = 0x0102030405060708ull;
    std::uint64_t nextExperience = 0x1122334455667788ull;
    std::uint32_t money = 123456;
    int stage = -1;  ///< -1: a 92-byte frame
    std::uint8_t kind = 0xC1;
};

std::vector<std::uint8_t> JoinFrame(const JoinValues& v)
{
    std::vector<std::uint8_t> body = {0x03, static_cast<std::uint8_t>(v.x), static_cast<std::uint8_t>(v.y),
                                      static_cast<std::uint8_t>(v.world), static_cast<std::uint8_t>(v.direction)};
    for (int shift = 56; shift >= 0; shift -= 8)
        body.push_back(static_cast<std::uint8_t>(v.experience >> shift));
    for (int shift = 56; shift >= 0; shift -= 8)
        body.push_back(static_cast<std::uint8_t>(v.nextExperience >> shift));
    Append(body, Le16(7));                       // free points
    for (int stat = 0; stat < 5; ++stat)
        Append(body, Le16(100 + stat));          // the five stats
    for (int value = 0; value < 8; ++value) {    // life .. ability maxima
        Append(body, Le16(1000 + value));
        Append(body, Le16(0));
    }
    for (int shift = 0; shift < 32; shift += 8)
        body.push_back(static_cast<std::uint8_t>(v.money >> shift));
    Append(body, {4, 0x08});                     // PK level, status flags
    for (int value = 0; value < 7; ++value)
        Append(body, Le16(20 + value));          // fruit values and three more
    Append(body, {2, 0});                        // inventory extensions, padding
    Append(body, Le16(9));                       // resets
    if (v.stage >= 0)
        body.push_back(static_cast<std::uint8_t>(v.stage));
    return MakeFrame(v.kind, 0xF3, body);
}

class WorldEntryTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        HeroKey = 0x0033;
        LoadingWorld = 0;
        CurrentProtocolState = 20;
        CharacterAttribute->Name[0] = L'V';
        CharacterAttribute->Name[1] = L'e';
    }

    static void RunLoad()
    {
        for (int frame = 0; frame < 100 && ::World::MapLoad::Active(); ++frame)
            ::World::MapLoad::Pump({});
    }
};

TEST_F(WorldEntryTest, JoinStoresTheNumbersAndPlacesTheHeroAfterTheLoad)
{
    for (const int stage : {-1, 5}) {
        JoinValues values;
        values.stage = stage;
        const auto frame = JoinFrame(values);
        ASSERT_EQ(frame.size(), stage < 0 ? 92u : 93u);
        Dispatch(frame);

        EXPECT_EQ(CharacterAttribute->Experience, 0x0102030405060708ull);
        EXPECT_EQ(CharacterAttribute->NextExperience, 0x1122334455667788ull);
        EXPECT_EQ(CharacterAttribute->LevelUpPoint, 7u);
        EXPECT_EQ(CharacterAttribute->Strength, 100);
        EXPECT_EQ(CharacterAttribute->Leadership, 104);
        EXPECT_EQ(CharacterAttribute->Life, 1000u);
        EXPECT_EQ(CharacterAttribute->SkillManaMax, 1007u);
        EXPECT_EQ(CharacterAttribute->FruitAddPoint, 20);
        EXPECT_EQ(CharacterAttribute->FruitMinusPointMax, 23);
        EXPECT_EQ(CharacterAttribute->InventoryExtensions, 2);
        EXPECT_EQ(CharacterAttribute->ResetCount, 9);
        EXPECT_EQ(CharacterMachine->Gold, 123456u);
        EXPECT_EQ(gMapManager.WorldActive, 3);
        EXPECT_EQ(gMapManager.GetServerStage(), stage < 0 ? 0 : stage);
        EXPECT_EQ(CurrentProtocolState, 20);  // not yet in the world

        RunLoad();
        ASSERT_FALSE(::World::MapLoad::Active());
        ASSERT_NE(Hero, nullptr);
        EXPECT_EQ(Hero->Key, 0x0033);
        EXPECT_EQ(Hero->PositionX, 140);
        EXPECT_EQ(Hero->PositionY, 120);
        EXPECT_FLOAT_EQ(Hero->Object.Angle[2], 90.0f);
        EXPECT_EQ(Hero->PkLevel, 4);
        EXPECT_STREQ(Hero->Name, L"Ve");
        EXPECT_EQ(CurrentProtocolState, 61);
        EXPECT_EQ(LoadingWorld, 30);
        ASSERT_FALSE(UI::Chat::SystemLines().empty());
        EXPECT_EQ(UI::Chat::SystemLines().back().text.rfind(L"Welcome to ", 0), 0u);
        CurrentProtocolState = 20;
    }
}

TEST_F(WorldEntryTest, AngleAndWindowSeventyThreeFollowTheJoinedWorld)
{
    struct Case {
        const char* name;
        int world;
        int direction;
        float angle;
        bool window73Shown;
    };
    // Window 73 belongs to the worlds 69 to 72; hiding every window leaves it alone.
    const Case cases[] = {{"direction_one", 3, 1, 0.0f, false},
                          {"direction_eight", 3, 8, 315.0f, false},
                          {"world_seventy_keeps_73", 70, 2, 45.0f, true},
                          {"event_world_hides_73", 67, 3, 90.0f, false}};
    for (const Case& c : cases) {
        const ShownWindows windows({73});
        JoinValues values;
        values.world = c.world;
        values.direction = c.direction;
        Dispatch(JoinFrame(values));
        RunLoad();
        ASSERT_NE(Hero, nullptr) << c.name;
        EXPECT_EQ(CurrentProtocolState, 61) << c.name;
        EXPECT_FLOAT_EQ(Hero->Object.Angle[2], c.angle) << c.name;
        EXPECT_EQ(UI::Windows::IsVisible(73), c.window73Shown) << c.name;
        CurrentProtocolState = 20;
    }
}

TEST_F(WorldEntryTest, EventWorldHasNoGreeting)
{
    JoinValues values;
    values.world = 67;
    Dispatch(JoinFrame(values));
    RunLoad();
    EXPECT_EQ(CurrentProtocolState, 61);
    EXPECT_TRUE(UI::Chat::SystemLines().empty());
}

TEST_F(WorldEntryTest, RefusedFramesChangeNothing)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> frame;
    };
    JoinValues wide;
    wide.kind = 0xC2;
    auto shortFrame = JoinFrame({});
    shortFrame.resize(91);
    shortFrame[1] = 91;
    const Case cases[] = {{"short", shortFrame}, {"two_byte_length", JoinFrame(wide)}};
    for (const Case& c : cases) {
        HeroIndex = 0;
        gMapManager.WorldActive = 0;
        Dispatch(c.frame);
        EXPECT_FALSE(::World::MapLoad::Active()) << c.name;
        EXPECT_EQ(CharacterAttribute->Experience, 0u) << c.name;
        EXPECT_EQ(HeroIndex, 0) << c.name;
        EXPECT_EQ(gMapManager.WorldActive, 0) << c.name;
    }
    EXPECT_EQ(log.Count("[core] [error] [ReceiveJoinMapServer] dropped -- protocol state stays "
                        "REQUEST_JOIN_MAP_SERVER, main render will not be enabled (loading screen will appear "
                        "frozud)."),
              2u);
}

}  // namespace
