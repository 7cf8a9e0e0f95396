// The character notices the dispatcher decodes as one table: the auto
// reset state, boss health, levels and resets, the hero's reset count,
// level-up points, the combat word, combat stats, rate bonuses and the HUD
// layout message; each refusal writes its line and changes nothing.

#include <gtest/gtest.h>

#include "Dotnet/PacketIntake.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "GameLogic/CharacterNotices.h"
#include "Network/World/FeatureHooks.h"
#include "Text/I18N/GameTexts.h"
#include "FeatureTestSupport.h"

namespace {

using namespace vaar::test;
using Bytes = std::vector<std::uint8_t>;

constexpr int kMonsterKey = 0x0200;

Bytes AutoReset(int lengthByte, std::size_t received, std::uint8_t kind = 0xC1)
{
    Bytes frame{kind, static_cast<std::uint8_t>(lengthByte), 0x58, 0x01, 1};
    for (int i = 0; i < 6; ++i)
        Append(frame, Le16(10 * (i + 1)));
    frame.resize(received, 0);
    return frame;
}

Bytes BossHealth(int key, int health, std::size_t size = 6)
{
    Bytes frame{0xC1, static_cast<std::uint8_t>(size), 0xDD};
    Append(frame, Le16(key | 0x8000));
    frame.push_back(static_cast<std::uint8_t>(health));
    frame.resize(size, 0);
    return frame;
}

Bytes Resets(int count)
{
    return Short(0xFE, Le16(count));
}

Bytes LongFrame(std::uint8_t code, std::size_t size)
{
    Bytes frame{0xC2, static_cast<std::uint8_t>(size >> 8), static_cast<std::uint8_t>(size), code};
    for (std::size_t i = 4; i < size; ++i)
        frame.push_back(static_cast<std::uint8_t>(i));
    return frame;
}

void Monster(FeatureTest&)
{
    CHARACTER* c = CreateCharacter(kMonsterKey, 5, 30, 30, 0.0f);
    c->Object.Kind = 2;
    c->HealthRatio = 0.25f;
}

float BossFraction()
{
    return CharactersClient[FindCharacterIndex(kMonsterKey)].HealthRatio;
}

std::vector<float> g_words;

class CharacterNoticesTest : public FeatureTest, public testing::WithParamInterface<FeatureCase> {
protected:
    void SetUp() override
    {
        FeatureTest::SetUp();
        GameLogic::AutoReset::KnownState().Reset();
        GameLogic::Resets::KnownPlayerLevelResets().clear();
        GameLogic::Character::ServerCombatStats().Reset();
        GameLogic::Character::ServerRateBonuses().Reset();
        g_words.clear();
        Network::World::GetFeatureHooks().combatWord = [](const float position[3], int kind) {
            g_words.push_back(position[0]);
            g_words.push_back(static_cast<float>(kind));
        };
    }

    void TearDown() override
    {
        SuppressOptionalPresentation = false;
        FeatureTest::TearDown();
    }
};

TEST_P(CharacterNoticesTest, KeepsWhatTheFrameCarries)
{
    Run(GetParam());
}

const FeatureCase kCases[] = {
    {"AutoResetOfFifteenBytesHasNoLimit", nullptr, {AutoReset(15, 15)},
     [](FeatureTest&) {
         const auto& held = GameLogic::AutoReset::KnownState();
         ASSERT_TRUE(held.state.has_value());
         EXPECT_TRUE(held.engaged);
         EXPECT_TRUE(held.state->running);
         EXPECT_EQ(held.state->points[4], 50);
         EXPECT_FALSE(held.state->hasPointsLimit);
     }},
    {"AutoResetWithLimit", nullptr, {AutoReset(17, 17)},
     [](FeatureTest&) {
         const auto& held = GameLogic::AutoReset::KnownState();
         ASSERT_TRUE(held.state.has_value());
         EXPECT_TRUE(held.state->hasPointsLimit);
         EXPECT_EQ(held.state->pointsLimit, 60);
     }},
    {"AutoResetCutBelowItsLengthByte", nullptr, {AutoReset(17, 16)},
     [](FeatureTest& t) {
         EXPECT_FALSE(GameLogic::AutoReset::KnownState().state.has_value());
         EXPECT_TRUE(t.Logged("Recv [0x58] (not an auto reset state: 16 bytes)"));
     }},
    {"AutoResetInC3FormIsRefused", nullptr, {AutoReset(15, 15, 0xC3)},
     [](FeatureTest& t) {
         EXPECT_FALSE(GameLogic::AutoReset::KnownState().state.has_value());
         EXPECT_TRUE(t.Logged("Recv [0x58] (not an auto reset state: 15 bytes)"));
     }},
    {"BossHealthHalf", Monster, {BossHealth(kMonsterKey, 125)},
     [](FeatureTest&) { EXPECT_FLOAT_EQ(BossFraction(), 0.5f); }},
    {"BossHealthUnknown", Monster, {BossHealth(kMonsterKey, 255)},
     [](FeatureTest&) { EXPECT_FLOAT_EQ(BossFraction(), -1.0f); }},
    {"BossHealthOfSevenBytesIsRefused", Monster, {BossHealth(kMonsterKey, 125, 7)},
     [](FeatureTest& t) {
         EXPECT_FLOAT_EQ(BossFraction(), 0.25f);
         EXPECT_TRUE(t.Logged("Recv [0xDD] (not a boss health: 7 bytes)"));
     }},
    {"BossHealthOfAPlayerIsIgnored", nullptr, {BossHealth(kFeatureOtherKey, 125)},
     [](FeatureTest& t) { EXPECT_NE(t.Other().HealthRatio, 0.5f); }},
    {"LevelAndResetsKeyIsHighByteFirst", nullptr, {Short(0xE0, {0x80, 0x05, 0x90, 0x01, 0x07, 0x00})},
     [](FeatureTest&) {
         const auto& registry = GameLogic::Resets::KnownPlayerLevelResets();
         ASSERT_EQ(registry.count(5), 1u);
         EXPECT_EQ(registry.at(5).level, 400);
         EXPECT_EQ(registry.at(5).resets, 7);
     }},
    {"LevelAndResetsInC3FormIsDropped", nullptr, {MakeFrame(0xC3, 0xE0, {0x80, 0x05, 0x90, 0x01, 0x07, 0x00})},
     [](FeatureTest&) { EXPECT_TRUE(GameLogic::Resets::KnownPlayerLevelResets().empty()); }},
    {"EqualResetCountPlaysNothing", [](FeatureTest&) { CharacterAttribute->ResetCount = 2; }, {Resets(2)},
     [](FeatureTest& t) { EXPECT_TRUE(t.feature.celebrations.empty()); }},
    {"HigherResetCountCelebrates", [](FeatureTest&) { CharacterAttribute->ResetCount = 2; }, {Resets(3)},
     [](FeatureTest& t) {
         EXPECT_EQ(t.feature.celebrations, (std::vector<std::pair<int, std::wstring>>{{0, L"Reset complete"}}));
         EXPECT_EQ(CharacterAttribute->ResetCount, 3);
     }},
    {"LowerResetCountIsStoredSilently", [](FeatureTest&) { CharacterAttribute->ResetCount = 2; }, {Resets(1)},
     [](FeatureTest& t) {
         EXPECT_TRUE(t.feature.celebrations.empty());
         EXPECT_EQ(CharacterAttribute->ResetCount, 1);
     }},
    {"ShortResetCountIsRefused", nullptr, {Short(0xFE, {1})},
     [](FeatureTest& t) { EXPECT_TRUE(t.Logged("Recv [0xFE] (too short: 4 bytes)")); }},
    {"LevelUpPointsAreStored", nullptr, {Short(0xDF, {0, 0x10, 0x27, 0, 0})},
     [](FeatureTest&) { EXPECT_EQ(CharacterAttribute->LevelUpPoint, 10000u); }},
    {"LevelUpPointsOfAnotherSubCodeAreRefused", nullptr, {Short(0xDF, {1, 0x10, 0x27, 0, 0})},
     [](FeatureTest& t) {
         EXPECT_EQ(CharacterAttribute->LevelUpPoint, 0u);
         EXPECT_TRUE(t.Logged("Recv [0xDF] (not a level up points message: 8 bytes)"));
     }},
    {"CombatWordOverACharacter", nullptr, {Short(0xD8, {0, 0x00, 0x81, 2})},
     [](FeatureTest& t) {
         ASSERT_EQ(g_words.size(), 2u);
         EXPECT_FLOAT_EQ(g_words[0], t.Other().Object.Position[0]);
         EXPECT_FLOAT_EQ(g_words[1], 2.0f);
     }},
    {"CombatWordWhilePresentationIsSuppressed", [](FeatureTest&) { SuppressOptionalPresentation = true; },
     {Short(0xD8, {0, 0x00, 0x81, 2})},
     [](FeatureTest&) { EXPECT_TRUE(g_words.empty()); }},
    {"CombatWordOfKindFourIsRefused", nullptr, {Short(0xD8, {0, 0x00, 0x81, 4})},
     [](FeatureTest& t) {
         EXPECT_TRUE(g_words.empty());
         EXPECT_TRUE(t.Logged("Recv [0xD8] (not a combat word: 7 bytes)"));
     }},
    {"CombatStatsAreTaken", nullptr, {LongFrame(0xFF, 80)},
     [](FeatureTest&) {
         EXPECT_TRUE(GameLogic::Character::ServerCombatStats().Present());
         EXPECT_EQ(GameLogic::Character::ServerCombatStats().Bytes()[0], 4);
     }},
    {"ShortCombatStatsAreRefused", nullptr, {LongFrame(0xFF, 79)},
     [](FeatureTest& t) {
         EXPECT_FALSE(GameLogic::Character::ServerCombatStats().Present());
         EXPECT_TRUE(t.Logged("Recv [0xFF] (not a combat stats message: 79 bytes)"));
     }},
    {"RateBonusesAreTaken", nullptr, {LongFrame(0xEF, 12)},
     [](FeatureTest&) {
         EXPECT_TRUE(GameLogic::Character::ServerRateBonuses().Present());
         EXPECT_EQ(GameLogic::Character::ServerRateBonuses().First(), 0x07060504u);
     }},
    {"RateBonusesInShortFormAreRefused", nullptr, {Short(0xEF, Bytes(9, 1))},
     [](FeatureTest& t) {
         EXPECT_FALSE(GameLogic::Character::ServerRateBonuses().Present());
         EXPECT_TRUE(t.Logged("Recv [0xEF] (not a rate bonuses message: 12 bytes)"));
     }},
    {"WellFormedHudLayoutChangesNothing", nullptr, {Long(0x8C, {0x01, 'a', 'b'})},
     [](FeatureTest& t) { EXPECT_FALSE(t.Logged("Recv [0x8C]")); }},
    {"MalformedHudLayoutIsReported", nullptr, {Long(0x8C, {0x02})},
     [](FeatureTest& t) { EXPECT_TRUE(t.Logged("Recv [0x8C] (malformed HUD layout: 5 bytes)")); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, CharacterNoticesTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
