#include "Network/World/CombatReports.h"

#include <gtest/gtest.h>

#include <string>

#include "Core/Random/Random.h"
#include "Dotnet/PacketIntake.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/GroundItems.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/World/InWorldHooks.h"
#include "Network/World/WorldHooks.h"
#include "UI/Chat/Chat.h"
#include "World/MapLoad/MapLoad.h"
#include "World/MapManager/MapManager.h"
#include "WorldTestSupport.h"

namespace {

using namespace vaar::test;
using Network::World::CombatPoint;

constexpr int kHeroKey = 0x0060;
constexpr int kOtherKey = 0x0111;

std::vector<std::uint8_t> Le32(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

class CombatReportsTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        HeroKey = kHeroKey;
        HeroIndex = 0;
        Hero = CreateCharacter(kHeroKey, kPlayerModelType, 20, 20, 0.0f);
        Hero->Object.Kind = 1;
        auto& hooks = Network::World::GetInWorldHooks();
        hooks.createPoint = [this](const CombatPoint& p) { points.push_back(p); };
        hooks.setRepeatedly = [this](int damage, int, bool, bool end) {
            series.push_back(end ? -damage : damage);
        };
        hooks.hitStop = [this](const OBJECT& o, int ms) { holds.push_back({&o, ms}); };
        hooks.helperStop = [this] { ++helperStops; };
        SuppressOptionalPresentation = false;
    }

    void TearDown() override
    {
        ::World::MapLoad::Cancel();
        SuppressOptionalPresentation = false;
        Hero = nullptr;
        gMapManager.SetServerMap(-1);
        WorldTest::TearDown();
    }

    static std::vector<std::uint8_t> HitFrame(int kindByte, int keyWord, std::uint32_t damage, int shield,
                                              int life = 125)
    {
        std::vector<std::uint8_t> body = {static_cast<std::uint8_t>(kindByte)};
        Append(body, Le16(keyWord));
        Append(body, {static_cast<std::uint8_t>(life), 255});
        Append(body, Le32(damage));
        Append(body, Le32(static_cast<std::uint32_t>(shield)));
        return MakeFrame(0xC1, 0x11, body);
    }

    std::vector<CombatPoint> points;
    std::vector<int> series;
    std::vector<std::pair<const OBJECT*, int>> holds;
    int helperStops = 0;
};

struct HitCase {
    const char* name;
    int kindByte;
    bool onHero;
    std::uint32_t damage;
    std::vector<float> sizes;  ///< the points' sizes, in order
    std::vector<float> lifts;  ///< their heights above the target
    float red, green, blue;    ///< colour of the last point
    int value;                 ///< value of the last point
    std::vector<int> series;
};

class HitPresentationTest : public CombatReportsTest, public testing::WithParamInterface<HitCase> {};

TEST_P(HitPresentationTest, ShowsTheNumbersOfItsKind)
{
    const HitCase& c = GetParam();
    CHARACTER* other = CreateCharacter(kOtherKey, kPlayerModelType, 5, 5, 0.0f);
    other->Object.Position[2] = 100.0f;
    Hero->Object.Position[2] = 100.0f;
    CharacterAttribute->Life = 1000;
    Dispatch(HitFrame(c.kindByte, c.onHero ? kHeroKey : kOtherKey, c.damage, 0));

    ASSERT_EQ(points.size(), c.sizes.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_FLOAT_EQ(points[i].size, c.sizes[i]) << i;
        EXPECT_FLOAT_EQ(points[i].position[2], 100.0f + c.lifts[i]) << i;
    }
    if (!points.empty()) {
        EXPECT_FLOAT_EQ(points.back().colour[0], c.red);
        EXPECT_FLOAT_EQ(points.back().colour[1], c.green);
        EXPECT_FLOAT_EQ(points.back().colour[2], c.blue);
        EXPECT_EQ(points.back().value, c.value);
    }
    EXPECT_EQ(series, c.series);
}

INSTANTIATE_TEST_SUITE_P(
    Hits, HitPresentationTest,
    testing::Values(HitCase{"miss_on_hero", 0x00, true, 0, {15}, {0}, 1, 1, 1, -1, {}},
                    HitCase{"miss_on_other", 0x00, false, 0, {15}, {0}, 0.5f, 0.5f, 0.5f, -1, {}},
                    HitCase{"miss_in_series", 0x10, false, 0, {}, {}, 0, 0, 0, 0, {0}},
                    HitCase{"series_hit", 0x10, false, 40, {}, {}, 0, 0, 0, 0, {40}},
                    HitCase{"series_end", 0x20, false, 40, {}, {}, 0, 0, 0, 0, {-40}},
                    HitCase{"plain_type_0_on_other", 0x00, false, 30, {15}, {0}, 1, 0.6f, 0, 30, {}},
                    HitCase{"plain_type_0_on_hero", 0x00, true, 30, {15}, {0}, 1, 0, 0, 30, {}},
                    HitCase{"critical_type", 0x02, false, 30, {50}, {0}, 0, 1, 0.6f, 30, {}},
                    HitCase{"strong_type_5", 0x85, false, 30, {50, 55, 60, 50}, {0, 10, 20, 0}, 0, 1, 0, 30, {}},
                    HitCase{"double_type_6", 0x46, false, 30, {15, 20, 15}, {0, 10, 0}, 0.7f, 0.4f, 1, 30, {}},
                    HitCase{"white_type", 0x0C, false, 30, {15}, {0}, 1, 1, 1, 30, {}}),
    [](const testing::TestParamInfo<HitCase>& param) { return std::string(param.param.name); });

TEST_F(CombatReportsTest, HitStoresFractionsAndHoldsTheTarget)
{
    CHARACTER* other = CreateCharacter(kOtherKey, kPlayerModelType, 5, 5, 0.0f);
    Dispatch(HitFrame(0x01, kOtherKey, 10, 0, 125));
    EXPECT_FLOAT_EQ(other->LifeFraction, 0.5f);
    EXPECT_FLOAT_EQ(other->ShieldFraction, -1.0f);
    EXPECT_EQ(other->LastDamage, 10);
    ASSERT_EQ(holds.size(), 2u);
    EXPECT_EQ(holds[0].first, &other->Object);
    EXPECT_EQ(holds[0].second, 50);
    EXPECT_EQ(holds[1].first, &Hero->Object);
    EXPECT_EQ(holds[1].second, 60);
}

TEST_F(CombatReportsTest, HeroLifeAndShieldStopAtZero)
{
    CharacterAttribute->Life = 50;
    CharacterAttribute->Shield = 5;
    Dispatch(HitFrame(0x00, kHeroKey, 0xFFFFFFF0u, 9));
    EXPECT_EQ(CharacterAttribute->Life, 0u);
    EXPECT_EQ(CharacterAttribute->Shield, 0u);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_FLOAT_EQ(points[1].position[2] - points[0].position[2], 25.0f);  // the shield number

    // A negative shield damage does not raise the shield.
    CharacterAttribute->Life = 50;
    CharacterAttribute->Shield = 5;
    Dispatch(HitFrame(0x00, kHeroKey, 10, -7));
    EXPECT_EQ(CharacterAttribute->Life, 40u);
    EXPECT_EQ(CharacterAttribute->Shield, 5u);

    CharacterAttribute->Life = 50;
    CharacterAttribute->Shield = 50;
    std::vector<std::uint8_t> body = {0x07};
    Append(body, Be16(20));
    Append(body, Be16(80));
    Dispatch(MakeFrame(0xC1, 0xF3, body));
    EXPECT_EQ(CharacterAttribute->Life, 30u);
    EXPECT_EQ(CharacterAttribute->Shield, 0u);
}

TEST_F(CombatReportsTest, TheHeroAndSteadyMonstersNeverDrawAFlinch)
{
    // Only an ordinary target draws its one-in-two flinch from the random
    // stream: the hero and monster type 275 leave the stream alone.
    CHARACTER* steady = CreateCharacter(kOtherKey, 40, 5, 5, 0.0f);
    steady->MonsterIndex = 275;
    CHARACTER* ordinary = CreateCharacter(kOtherKey + 1, 40, 6, 6, 0.0f);
    struct Case {
        const char* name;
        int keyWord;
        bool draws;
    };
    const Case cases[] = {{"hero", kHeroKey, false}, {"steady", kOtherKey, false}, {"ordinary", kOtherKey + 1, true}};
    for (const Case& c : cases) {
        Random::SetSeed(77);
        const int first = Random::Rand();
        Random::SetSeed(77);
        Dispatch(HitFrame(0x00, c.keyWord, 10, 0));
        EXPECT_EQ(Random::Rand() != first, c.draws) << c.name;
    }
    (void)ordinary;
    // With the plain-hit mark the number is red whoever is hit.
    points.clear();
    Dispatch(HitFrame(0x00, 0x8000 | kOtherKey, 10, 0));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_FLOAT_EQ(points[0].colour[0], 1.0f);
    EXPECT_FLOAT_EQ(points[0].colour[1], 0.0f);
}

TEST_F(CombatReportsTest, SuppressedPresentationSkipsTheNumbersOnly)
{
    CHARACTER* other = CreateCharacter(kOtherKey, kPlayerModelType, 5, 5, 0.0f);
    SuppressOptionalPresentation = true;
    Dispatch(HitFrame(0x85, kOtherKey, 30, 7));
    Dispatch(HitFrame(0x20, kOtherKey, 30, 0));
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(other->LastDamage, 30);
    EXPECT_EQ(series, std::vector<int>{-30});
}

TEST_F(CombatReportsTest, VuzavUdurozHidesTheAmounts)
{
    gMapManager.SetServerMap(18);
    ASSERT_TRUE(gMapManager.InVuzavUduroz());
    CreateCharacter(kOtherKey, kPlayerModelType, 5, 5, 0.0f);
    struct Case {
        std::uint32_t damage;
        int shield;
        int value;
        float size;
        float green;
    };
    const Case cases[] = {{0, 0, -1, 0.8f, 0.5f}, {500, 0, -2, 0.8f, 0.0f}, {2000, 500, -2, 0.8f, 0.7f},
                          {2500, 600, -2, 1.5f, 0.7f}};
    for (const Case& c : cases) {
        points.clear();
        Dispatch(HitFrame(0x00, kOtherKey, c.damage, c.shield));
        ASSERT_EQ(points.size(), 1u) << c.damage;
        EXPECT_EQ(points[0].value, c.value);
        EXPECT_FLOAT_EQ(points[0].size, c.size);
        EXPECT_FLOAT_EQ(points[0].colour[1], c.green);
    }
}

TEST_F(CombatReportsTest, SkillsFollowTheirReplacementChains)
{
    struct Case {
        int skill;
        int normalised;
    };
    const Case cases[] = {{472, 469}, {470, 469}, {566, 265}, {394, 2}, {343, 337}, {24, 24}};
    for (const Case& c : cases)
        EXPECT_EQ(Network::World::NormaliseSkill(c.skill), c.normalised) << c.skill;

    CHARACTER* other = CreateCharacter(kOtherKey, kPlayerModelType, 5, 5, 0.0f);
    std::vector<std::uint8_t> body = Be16(kOtherKey);
    Append(body, Be16(472));
    Append(body, Be16(kHeroKey));
    Dispatch(MakeFrame(0xC1, 0x17, body));
    EXPECT_EQ(other->DeathKind, 469);
    EXPECT_FLOAT_EQ(other->DeathTime, 1.0f);
    EXPECT_EQ(helperStops, 0);
    EXPECT_EQ(log.Count("[core] [info] 0x17 [ReceiveDie(273)]"), 1u);

    body = Be16(kHeroKey);
    Append(body, Be16(40));
    Append(body, Be16(kOtherKey));
    Dispatch(MakeFrame(0xC1, 0x17, body));
    EXPECT_EQ(helperStops, 1);
}

TEST_F(CombatReportsTest, ExperienceIsCappedAtTheThreshold)
{
    struct Case {
        const char* name;
        std::uint64_t current, floor, next, gain, result;
    };
    const Case cases[] = {
        {"capped", 90, 0, 100, 50, 100},
        {"plain", 10, 0, 100, 50, 60},
        {"below_floor", 5, 100, 500, 10, 110},
        {"huge_gain", 10, 0, 100, ~0ull, 100},
        {"next_below_floor", 500, 600, 100, 10, 600},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Network::World::ApplyExperienceGain(c.current, c.floor, c.next, c.gain), c.result) << c.name;
    EXPECT_EQ(Network::World::ApplyMasterExperienceGain(-5, 0, 100, 1000), 100);
    EXPECT_EQ(Network::World::GetMasterLowerBound(0), 0);
    // (10 * 401^2 * 410 + 1000 * 146^2 * 155 - 3892250000) / 2
    EXPECT_EQ(Network::World::GetMasterLowerBound(1), (10LL * 401 * 401 * 410 + 1000LL * 146 * 146 * 155 -
                                                       3'892'250'000LL) / 2);
}

TEST_F(CombatReportsTest, KillExperienceShortFormIsCappedAndPosted)
{
    CharacterAttribute->Level = 1;
    CharacterAttribute->Experience = 90;
    CharacterAttribute->NextExperience = 100;
    CHARACTER* other = CreateCharacter(kOtherKey, 40, 5, 5, 0.0f);
    std::vector<std::uint8_t> body = Be16(kOtherKey);
    Append(body, Be16(50));
    Append(body, Be16(77));
    Dispatch(MakeFrame(0xC1, 0x16, body));
    EXPECT_EQ(CharacterAttribute->Experience, 100u);
    EXPECT_FLOAT_EQ(other->DeathTime, 1.0f);
    EXPECT_EQ(Hero->AttackResult, 2);
    EXPECT_EQ(Hero->PendingDamage, 77);
    EXPECT_EQ(Hero->TargetIndex, FindCharacterIndex(kOtherKey));
    ASSERT_EQ(UI::Chat::SystemLines().size(), 1u);
    EXPECT_EQ(UI::Chat::SystemLines()[0].text, L"Obtained 50 Exp");
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].value, 77);
}

TEST_F(CombatReportsTest, KillExperienceLongFormRefusalsChangeNothing)
{
    struct Case {
        int kind;
        const wchar_t* line;
    };
    const Case cases[] = {{32, L"You already reached maximum master Level."},
                          {33, L"You need to kill stronger monsters to gain master experience."},
                          {16, L"You already reached maximum Level."}};
    CreateCharacter(kOtherKey, 40, 5, 5, 0.0f);
    CharacterAttribute->Experience = 10;
    CharacterAttribute->NextExperience = 100;
    Master_Level_Data.PreviousThreshold = 10;
    Master_Level_Data.NextThreshold = 100;
    for (const Case& c : cases) {
        UI::Chat::ClearSystemLines();
        std::vector<std::uint8_t> body = {static_cast<std::uint8_t>(c.kind)};
        Append(body, Le32(40));
        Append(body, Le32(0));
        Append(body, Le16(kOtherKey));
        Append(body, Le16(kHeroKey));
        Dispatch(MakeFrame(0xC1, 0x16, body));
        EXPECT_EQ(CharacterAttribute->Experience, 10u);
        EXPECT_EQ(Master_Level_Data.PreviousThreshold, 10);
        ASSERT_EQ(UI::Chat::SystemLines().size(), 1u);
        EXPECT_EQ(UI::Chat::SystemLines()[0].text, c.line);
    }
    // Kind 2 is master experience.
    UI::Chat::ClearSystemLines();
    std::vector<std::uint8_t> body = {2};
    Append(body, Le32(40));
    Append(body, Le32(5));
    Append(body, Le16(kOtherKey));
    Append(body, Le16(0x0999));
    Dispatch(MakeFrame(0xC1, 0x16, body));
    EXPECT_EQ(Master_Level_Data.PreviousThreshold, 50);
    ASSERT_EQ(UI::Chat::SystemLines().size(), 1u);
    EXPECT_EQ(UI::Chat::SystemLines()[0].text, L"Master EXP achievement 40");
    Master_Level_Data = MASTER_LEVEL_DATA{};
}

TEST_F(CombatReportsTest, RevivalTakesTheLittleEndianReadingWhenBothFit)
{
    struct Case {
        const char* name;
        std::uint64_t fieldLittleEndian;  ///< the 8 bytes read low byte first
        std::uint64_t next;
        std::uint64_t expected;
    };
    // Level 3 starts at 2^2 * 110 = 440.
    const Case cases[] = {
        {"little_only", 0x0000000000000200ull, 1000, 0x200},
        {"big_only", 0x0002000000000000ull, 1000, 0x200},
        {"both", 0x0001000000000200ull, 0x0003000000000000ull, 0x0001000000000200ull},
        {"neither", 0x1111111111111111ull, 1000, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterAttribute->Level = 3;
        CharacterAttribute->NextExperience = c.next;
        CharacterAttribute->Experience = 600;
        gMapManager.SetServerMap(4);
        std::vector<std::uint8_t> body = {0x04, 30, 31, 4, 3};
        for (std::uint32_t value : {100u, 200u, 300u, 400u})
            Append(body, Le32(value));
        for (int shift = 0; shift < 64; shift += 8)
            body.push_back(static_cast<std::uint8_t>(c.fieldLittleEndian >> shift));
        Append(body, Le32(999));
        Dispatch(MakeFrame(0xC1, 0xF3, body));
        EXPECT_EQ(CharacterAttribute->Experience, c.expected);
        EXPECT_EQ(CharacterAttribute->Life, 100u);
        EXPECT_EQ(CharacterMachine->Gold, 999u);
        ASSERT_NE(Hero, nullptr);
        EXPECT_EQ(Hero->Key, kHeroKey);
        EXPECT_EQ(Hero->PositionX, 30);
        EXPECT_FALSE(::World::MapLoad::Active());
    }
}

TEST_F(CombatReportsTest, RevivalIntoAnotherMapFinishesAfterTheLoad)
{
    gMapManager.SetServerMap(4);
    CreateCharacter(kOtherKey, kPlayerModelType, 5, 5, 0.0f);
    std::vector<std::uint8_t> body = {0x04, 30, 31, 6, 3};
    body.resize(33, 0);
    Dispatch(MakeFrame(0xC1, 0xF3, body));
    EXPECT_EQ(SlotOf(kOtherKey), -1);
    EXPECT_TRUE(::World::MapLoad::Active());
    EXPECT_EQ(gMapManager.WorldActive, 6);
    EXPECT_EQ(log.Count("[core] [info] 0x04 [ReceiveRevival]"), 0u);
    for (int frame = 0; frame < 100 && ::World::MapLoad::Active(); ++frame)
        ::World::MapLoad::Pump({});
    EXPECT_EQ(log.Count("[core] [info] 0x04 [ReceiveRevival]"), 1u);
}

}  // namespace
