#include "Data/Monsters/MonsterDatabase.h"
#include "Data/Monsters/MonsterSoundSetDatabase.h"
#include "Data/Monsters/SoundFile/MonsterSoundsJson.h"

#include <gtest/gtest.h>

namespace {

using namespace Data::Monsters;
using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;

MonsterDefinition Monster(int number, std::string model, std::string soundSet = {})
{
    MonsterDefinition definition;
    definition.number = number;
    definition.name.Set("en", "zud " + std::to_string(number));
    definition.model = std::move(model);
    definition.soundSet = std::move(soundSet);
    return definition;
}

MonsterSoundSet Set(std::string name, bool withSound = true)
{
    MonsterSoundSet set;
    set.name = std::move(name);
    if (withSound) {
        set.sounds.push_back(MonsterSound{"Sound/a.wav", "", 4, false, ""});
    }
    return set;
}

MonsterModelDefinition Model(std::string slot, std::vector<std::string> cues = {})
{
    MonsterModelDefinition model;
    model.slot = std::move(slot);
    for (auto& cue : cues) {
        model.cues.push_back({std::move(cue), 3, {1.0F, 2.0F}});
    }
    return model;
}

std::vector<ItemDataIssue> Links(const std::vector<MonsterDefinition>& monsters,
                                 const std::vector<MonsterModelDefinition>& models,
                                 const std::vector<MonsterSoundSet>& sets)
{
    std::vector<ItemDataIssue> issues;
    ValidateMonsterSoundLinks(std::span<const MonsterDefinition>(monsters),
                              std::span<const MonsterModelDefinition>(models), sets, "Monsters.json", "Sounds.json",
                              issues);
    return issues;
}

TEST(MonsterSoundLinkChecksTest, NoSetsGiveAnErrorPerNamedSet)
{
    auto monster = Monster(12, "MONSTER_MODEL_HOUND", "Orc");
    monster.randomVariants = {{"MONSTER_MODEL_HOUND", std::nullopt, std::nullopt},
                              {"MONSTER_MODEL_HOUND", std::string("Imp"), std::nullopt}};
    const auto issues = Links({monster, Monster(13, "MONSTER_MODEL_HOUND")}, {}, {});
    ASSERT_EQ(issues.size(), 2U);
    EXPECT_EQ(issues[0].severity, ItemDataIssueSeverity::Error);
    EXPECT_EQ(issues[0].file, "Monsters.json");
    EXPECT_EQ(issues[0].index, 12);
    EXPECT_EQ(issues[0].field, "monster 12 soundSet");
    EXPECT_EQ(issues[0].message, "\"Orc\" is no sound set of Sounds.json; the monster plays no sounds there");
    EXPECT_EQ(issues[1].field, "monster 12 randomVariants[1].soundSet");
}

TEST(MonsterSoundLinkChecksTest, NoMonstersLeaveEverySetUnplayed)
{
    const auto issues = Links({}, {}, {Set("a"), Set("b")});
    ASSERT_EQ(issues.size(), 2U);
    EXPECT_EQ(issues[0].field, "sound set a name");
    EXPECT_EQ(issues[0].message, "no monster plays the set");
    EXPECT_EQ(issues[0].index, -1);
}

TEST(MonsterSoundLinkChecksTest, ALookWithoutAModelDefinitionIsWarnedAndMissesEveryCue)
{
    auto set = Set("Orc");
    MonsterSoundEvent event;
    event.cues = {"swing"};
    event.sounds = {"Sound/a.wav"};
    set.soundEvents = {event};
    const auto issues = Links({Monster(40, "MONSTER_MODEL_HOUND", "Orc"), Monster(7, "player", "Orc"),
                               Monster(8, "MONSTER_MODEL_BULL_FIGHTER", "Orc")},
                              {Model("MONSTER_MODEL_HOUND"), Model("MONSTER_MODEL_BULL_FIGHTER", {"swing"})}, {set});
    ASSERT_EQ(issues.size(), 2U);
    EXPECT_EQ(issues[0].severity, ItemDataIssueSeverity::Warning);
    EXPECT_EQ(issues[0].field, "monster 7 soundSet");
    EXPECT_EQ(issues[0].message, "player is no model of the model list, which loads the sounds of \"Orc\": only the "
                                 "SOUND_ ids that the game loads play");
    EXPECT_EQ(issues[1].field, "sound set Orc soundEvents[0].cues");
    EXPECT_EQ(issues[1].message, "the model of monster 7, 40 has no cue \"swing\": the event never plays for it");
}

TEST(MonsterSoundLinkChecksTest, ASetWithoutSoundsNeverWarnsAboutModels)
{
    EXPECT_TRUE(Links({Monster(1, "player", "quiet")}, {}, {Set("quiet", false)}).empty());
}

TEST(MonsterSoundLinkChecksTest, TimerEventsLookAtTimersOnly)
{
    auto set = Set("a");
    MonsterSoundEvent event;
    event.timers = {"swing"};
    event.sounds = {"Sound/a.wav"};
    set.soundEvents = {event};
    const auto issues = Links({Monster(3, "MONSTER_MODEL_HOUND", "a")}, {Model("MONSTER_MODEL_HOUND", {"swing"})}, {set});
    ASSERT_EQ(issues.size(), 1U);
    EXPECT_EQ(issues[0].message, "the model of monster 3 has no timer \"swing\": the event never plays for it");
}

class SoundSetLinksTest : public ::testing::Test {
protected:
    void BuildMonsters(const std::vector<MonsterDefinition>& monsters)
    {
        m_monsters.Build(monsters, "en");
        ++m_monsters.revision;
    }

    MonsterDatabase m_monsters;
    MonsterSoundSetDatabase m_sets;
};

TEST_F(SoundSetLinksTest, BuildKeepsTheLastSetOfANameAndCounts)
{
    auto first = Set("a");
    auto second = Set("a", false);
    m_sets.Build(std::vector{first, second, Set("0")});
    ASSERT_EQ(m_sets.GetAll().size(), 2U);
    EXPECT_EQ(m_sets.GetAll()[0]->name, "0");
    EXPECT_TRUE(m_sets.Find("a")->sounds.empty());
    EXPECT_EQ(m_sets.Find("b"), nullptr);
    EXPECT_EQ(m_sets.buildCount, 1);
    m_sets.Build({});
    EXPECT_EQ(m_sets.buildCount, 2);
    EXPECT_TRUE(m_sets.GetAll().empty());
}

TEST_F(SoundSetLinksTest, MonstersFindTheirSetByNumberAndSlot)
{
    auto variantOwner = Monster(5, "MONSTER_MODEL_HOUND", "plain");
    variantOwner.randomVariants = {{"MONSTER_MODEL_HOUND", std::string("loud"), std::nullopt},
                                   {"nothing at all", std::string("loud"), std::nullopt}};
    MonsterMapVariant mapVariant;
    mapVariant.model = "MONSTER_MODEL_BULL_FIGHTER";
    variantOwner.mapVariants = {mapVariant, MonsterMapVariant{}};
    BuildMonsters({variantOwner, Monster(6, "MONSTER_MODEL_HOUND", "loud"), Monster(7, "MONSTER_MODEL_HOUND"),
                   Monster(8, "MONSTER_MODEL_HOUND", "unknown")});
    m_sets.Build(std::vector{Set("plain"), Set("loud")});
    constexpr int hound = 681;
    const auto* loud = m_sets.Find("loud");
    EXPECT_EQ(SoundSetLinks::FindSet(m_monsters, m_sets, 5, hound), loud);
    EXPECT_EQ(SoundSetLinks::FindSet(m_monsters, m_sets, 5, 680), m_sets.Find("plain"));
    EXPECT_EQ(SoundSetLinks::FindSet(m_monsters, m_sets, 5, 700), nullptr);
    EXPECT_EQ(SoundSetLinks::FindSet(m_monsters, m_sets, 7, hound), nullptr);
    EXPECT_EQ(SoundSetLinks::FindSet(m_monsters, m_sets, -1, hound), nullptr);
    EXPECT_EQ(SoundSetLinks::FindSet(m_monsters, m_sets, 1024, hound), nullptr);
    EXPECT_EQ(SoundSetLinks::FindSet(m_monsters, m_sets, 9, hound), nullptr);
    EXPECT_EQ(SoundSetLinks::FindSetsOfSlot(m_monsters, m_sets, hound), std::vector<const MonsterSoundSet*>{loud});
    EXPECT_EQ(SoundSetLinks::CountMonstersWithModel(m_monsters, m_sets, hound), 4U);
    EXPECT_EQ(SoundSetLinks::CountMonstersWithModel(m_monsters, m_sets, 1196), 0U);
    EXPECT_TRUE(SoundSetLinks::FindSetsOfSlot(m_monsters, m_sets, 1196).empty());
}

TEST_F(SoundSetLinksTest, ARebuildOfEitherDatabaseIsSeenOnTheNextQuery)
{
    BuildMonsters({Monster(1, "MONSTER_MODEL_HOUND", "a")});
    m_sets.Build(std::vector{Set("a")});
    EXPECT_NE(SoundSetLinks::FindSet(m_monsters, m_sets, 1, 681), nullptr);
    m_sets.Build({});
    EXPECT_EQ(SoundSetLinks::FindSet(m_monsters, m_sets, 1, 681), nullptr);
    EXPECT_EQ(SoundSetLinks::CountMonstersWithModel(m_monsters, m_sets, 681), 1U);
    m_sets.Build(std::vector{Set("a")});
    BuildMonsters({Monster(1, "MODEL_SMITH", "a")});
    EXPECT_EQ(SoundSetLinks::FindSet(m_monsters, m_sets, 1, 681), nullptr);
    EXPECT_EQ(SoundSetLinks::FindSet(m_monsters, m_sets, 1, 1084), m_sets.Find("a"));
}

}  // namespace
