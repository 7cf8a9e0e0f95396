#include "Data/Sounds/SoundEvents.h"

#include <gtest/gtest.h>

#include <string>

namespace Data::Sounds {
namespace {

SoundEventRule Plays(ESound sound)
{
    SoundEventRule rule;
    rule.plays = {"x"};
    rule.sounds = {sound};
    return rule;
}

const SoundEventContext kClick{-1, -1, false, HeldWeapon::None, "confirm"};
const SoundEventContext kSelection{};
const SoundEventContext kFootstep{0, 3, true, HeldWeapon::None, ""};
const SoundEventContext kBowSwing{-1, -1, false, HeldWeapon::Bow, ""};

struct MatchCase {
    const char* name;
    SoundEventRule rule;
    bool click, selection, footstep, bowSwing;
};

SoundEventRule With(void (*change)(SoundEventRule&))
{
    SoundEventRule rule = Plays(SOUND_CLICK01);
    change(rule);
    return rule;
}

const MatchCase kMatchCases[] = {
    {"Empty", Plays(SOUND_CLICK01), true, true, true, true},
    {"World0", With([](SoundEventRule& r) { r.worlds = {0}; }), false, false, true, false},
    {"Tiles", With([](SoundEventRule& r) { r.tiles = {2, 3}; }), false, false, true, false},
    {"SafeFalse", With([](SoundEventRule& r) { r.safeZone = false; }), true, true, false, true},
    {"SafeTrue", With([](SoundEventRule& r) { r.safeZone = true; }), false, false, true, false},
    {"HoldsNone", With([](SoundEventRule& r) { r.holds = HeldWeapon::None; }), true, true, true, false},
    {"HoldsBow", With([](SoundEventRule& r) { r.holds = HeldWeapon::Bow; }), false, false, false, true},
    {"Kinds", With([](SoundEventRule& r) { r.kinds = {"cancel", "confirm"}; }), true, false, false, false},
    {"OtherKind", With([](SoundEventRule& r) { r.kinds = {"menu"}; }), false, false, false, false},
};

class MatchRuleTest : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchRuleTest, ConditionsOfEachEvent)
{
    const MatchCase& c = GetParam();
    const SoundEvent event{"e", {c.rule}};
    EXPECT_EQ(MatchRule(event, kClick) != nullptr, c.click);
    EXPECT_EQ(MatchRule(event, kSelection) != nullptr, c.selection);
    EXPECT_EQ(MatchRule(event, kFootstep) != nullptr, c.footstep);
    EXPECT_EQ(MatchRule(event, kBowSwing) != nullptr, c.bowSwing);
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchRuleTest, testing::ValuesIn(kMatchCases), [](const auto& p) { return std::string(p.param.name); });

TEST(SoundEventsTest, FirstApplicableRuleWins)
{
    SoundEventRule general = Plays(SOUND_CLICK01);
    SoundEventRule specific = Plays(SOUND_MENU01);
    specific.kinds = {"confirm"};
    const SoundEvent event{"e", {general, specific}};
    EXPECT_EQ(MatchRule(event, kClick), &event.rules[0]);
    EXPECT_EQ(MatchRule(SoundEvent{"e", {}}, kClick), nullptr);
}

TEST(SoundEventsTest, DatabaseFindsExactNamesFirstFirst)
{
    SoundEventDatabase database;
    EXPECT_EQ(database.Find("interfaceClick"), nullptr);
    const SoundEvent events[] = {{"interfaceClick", {Plays(SOUND_CLICK01)}}, {"interfaceClick", {}}};
    database.Build(events);
    ASSERT_NE(database.Find("interfaceClick"), nullptr);
    EXPECT_EQ(database.Find("interfaceClick"), &database.Events()[0]);
    EXPECT_EQ(database.Find("InterfaceClick"), nullptr);
    EXPECT_EQ(database.Find("interfaceClic"), nullptr);
}

TEST(SoundEventsTest, WordsAndKinds)
{
    for (const char* word : {"confirm", "cancel", "0-9", "-"}) {
        EXPECT_TRUE(IsClickKindWord(word)) << word;
    }
    for (const char* word : {"", "Confirm", "con firm", "caf\xC3\xA9"}) {
        EXPECT_FALSE(IsClickKindWord(word)) << word;
    }
    EXPECT_EQ(FindHeldWeapon("magicCrossbow"), HeldWeapon::MagicCrossbow);
    EXPECT_EQ(FindHeldWeapon("MagicCrossbow"), std::nullopt);
    EXPECT_EQ(FindHeldWeapon("magiccrossbow"), std::nullopt);
    EXPECT_EQ(FindHeldWeapon("bow "), std::nullopt);
    EXPECT_EQ(HeldWeaponWord(HeldWeapon::SaberOrSpear), "saberOrSpear");
    EXPECT_EQ(HeldWeaponWord(static_cast<HeldWeapon>(6)), "");
}

}  // namespace
}  // namespace Data::Sounds
