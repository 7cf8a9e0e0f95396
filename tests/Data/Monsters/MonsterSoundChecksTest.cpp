#include "Data/Monsters/SoundFile/MonsterSoundsJson.h"

#include <gtest/gtest.h>

namespace {

using namespace Data::Monsters;
using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;

const std::string kFile = "Data/Monsters/Sounds.json";

MonsterSound Sound(std::string file, std::string id = {})
{
    MonsterSound sound;
    sound.file = std::move(file);
    sound.id = std::move(id);
    return sound;
}

MonsterSoundSet Set(std::string name, std::vector<MonsterSound> sounds, std::vector<std::string> entries = {})
{
    MonsterSoundSet set;
    set.name = std::move(name);
    set.sounds = std::move(sounds);
    if (!entries.empty()) {
        MonsterSoundEvent event;
        event.on = {MonsterSoundMoment::Hit};
        event.sounds = std::move(entries);
        set.soundEvents.push_back(event);
    }
    return set;
}

std::vector<ItemDataIssue> Check(const std::vector<MonsterSoundSet>& sets)
{
    std::vector<ItemDataIssue> issues;
    ValidateMonsterSoundSetNames(sets, kFile, issues);
    return issues;
}

TEST(MonsterSoundChecksTest, CleanSetsGiveNothing)
{
    EXPECT_TRUE(Check({}).empty());
    EXPECT_TRUE(Check({Set("a", {})}).empty());
    EXPECT_TRUE(Check({Set("a", {Sound("a.wav", "SOUND_TRAP01"), Sound("b.wav")}, {"SOUND_TRAP01", "b.wav"}),
                       Set("b", {Sound("A.WAV", "SOUND_TRAP01")})})
                    .empty());
}

TEST(MonsterSoundChecksTest, ReportsEachFaultInStepOrder)
{
    const auto issues =
        Check({Set("a", {Sound("x.wav", "SOUND_NOPE"), Sound("y.wav"), Sound("z.wav"), Sound("y.wav"), Sound("x.wav"),
                         Sound("y.wav")},
                   {"nothing", "z.wav", "nothing"})});
    ASSERT_EQ(issues.size(), 5U);
    EXPECT_EQ(issues[0].field, "sound set a sounds[0].id");
    EXPECT_EQ(issues[0].message, "\"SOUND_NOPE\" is not a SOUND_ id that code plays a monster sound by");
    EXPECT_EQ(issues[1].field, "sound set a sounds[3]");
    EXPECT_EQ(issues[1].message, "has the name \"y.wav\" of sounds[1] (its id, or its file when it has none): an "
                                 "event could not tell them apart");
    EXPECT_EQ(issues[2].field, "sound set a sounds[5]");
    EXPECT_NE(issues[2].message.find("of sounds[1]"), std::string::npos);
    EXPECT_EQ(issues[3].field, "sound set a soundEvents[0].sounds[0]");
    EXPECT_EQ(issues[3].message,
              "\"nothing\" is no sound of the set (its id, or its file when it has none) and no SOUND_ id");
    EXPECT_EQ(issues[4].field, "sound set a soundEvents[0].sounds[2]");
    for (const auto& issue : issues) {
        EXPECT_EQ(issue.severity, ItemDataIssueSeverity::Fatal);
    }
}

TEST(MonsterSoundChecksTest, AnEntryNamingTheFileOfASoundWithAnIdIsNoName)
{
    const auto issues = Check({Set("a", {Sound("a.wav", "SOUND_TRAP01")}, {"a.wav"})});
    ASSERT_EQ(issues.size(), 1U);
    EXPECT_EQ(issues[0].field, "sound set a soundEvents[0].sounds[0]");
}

TEST(MonsterSoundChecksTest, SharedIdsAreReportedAgainstTheFirstSet)
{
    const auto issues = Check({Set("one", {Sound("a.wav", "SOUND_TRAP01")}), Set("two", {Sound("b.wav", "SOUND_TRAP01")}),
                               Set("three", {Sound("", "SOUND_TRAP01"), Sound("b.wav", "SOUND_TRAP01")})});
    // "three" repeats the id inside one set: step 2 reports its second sound.
    ASSERT_EQ(issues.size(), 4U);
    EXPECT_EQ(issues[0].field, "sound set three sounds[1]");
    EXPECT_EQ(issues[1].severity, ItemDataIssueSeverity::Error);
    EXPECT_EQ(issues[1].field, "sound set two sounds[0].id");
    EXPECT_EQ(issues[1].message, "\"SOUND_TRAP01\" is a.wav in the set one: the game plays one file for an id, the "
                                 "one of the model that opened last");
    EXPECT_EQ(issues[2].field, "sound set three sounds[0].id");
    EXPECT_EQ(issues[2].message.substr(0, 23), "\"SOUND_TRAP01\" is a.wav");
    EXPECT_EQ(issues[3].field, "sound set three sounds[1].id");
}

TEST(MonsterSoundChecksTest, MonsterFieldKeepsTheSign)
{
    EXPECT_EQ(MonsterField(-1, "X"), "monster -1 X");
    EXPECT_EQ(MonsterField(12, "soundSet"), "monster 12 soundSet");
}

}  // namespace
