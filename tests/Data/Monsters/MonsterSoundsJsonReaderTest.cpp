#include "Data/Monsters/SoundFile/MonsterSoundsJson.h"

#include <gtest/gtest.h>

namespace {

using namespace Data::Monsters;
using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;

const std::string kFile = "Data/Monsters/Sounds.json";

struct Read {
    std::vector<MonsterSoundSet> sets;
    std::vector<ItemDataIssue> issues;
};

Read ReadText(const std::string& text)
{
    Read read;
    ReadMonsterSoundsJson(text, kFile, read.sets, read.issues);
    return read;
}

std::string Describe(const std::vector<ItemDataIssue>& issues)
{
    std::string text;
    for (const auto& issue : issues) {
        text += issue.ToString() + "\n";
    }
    return text;
}

// One set "zud" with a sound and the given event.
std::string OneEvent(const std::string& event)
{
    return R"({"formatVersion": 1, "soundSets": [{"name": "zud", "sounds": [{"file": "Sound/zud.wav"}], "soundEvents": [)" +
           event + "]}]}";
}

std::string OneSound(const std::string& sound)
{
    return R"({"formatVersion": 1, "soundSets": [{"name": "zud", "sounds": [)" + sound + "]}]}";
}

TEST(MonsterSoundsJsonReaderTest, ReadsEveryKey)
{
    const auto read = ReadText(R"({"formatVersion": 1, "soundSets": [
        {"name": "zud",
         "sounds": [{"file": "Sound/zud1.wav", "id": "SOUND_TRAP01", "channels": 2, "spatial": true, "name": "growl"},
                    {"file": "Sound/zud2.wav"}],
         "soundEvents": [
            {"on": ["death", "attack"], "deathEffectArmed": true, "heardAnywhere": true, "atMonster": true,
             "chance": {"oneIn": 100000, "draw": "randFps"}, "pick": "rand", "sounds": ["SOUND_TRAP01", "SOUND_TRAP01"]},
            {"cues": ["bite"], "sounds": ["Sound/zud2.wav"]},
            {"once": ["walk", "die"], "sounds": ["Sound/zud2.wav"]},
            {"timers": ["pant"], "sounds": ["Sound/zud2.wav"]}],
         "maps": [4]},
        {"name": "bare"}]})");
    ASSERT_EQ(read.sets.size(), 2U) << Describe(read.issues);
    ASSERT_EQ(read.issues.size(), 1U) << Describe(read.issues);
    EXPECT_EQ(read.issues[0].severity, ItemDataIssueSeverity::Warning);
    EXPECT_EQ(read.issues[0].field, "sound set zud soundEvents[2].once");
    const auto& zud = read.sets[0];
    ASSERT_EQ(zud.sounds.size(), 2U);
    EXPECT_EQ(zud.sounds[0].channels, 2);
    EXPECT_TRUE(zud.sounds[0].spatial);
    EXPECT_EQ(zud.sounds[0].name, "growl");
    EXPECT_EQ(zud.sounds[1].channels, 4);
    EXPECT_FALSE(zud.sounds[1].spatial);
    ASSERT_EQ(zud.soundEvents.size(), 4U);
    EXPECT_EQ(zud.soundEvents[0].on, (std::vector{MonsterSoundMoment::Attack, MonsterSoundMoment::Death}));
    ASSERT_TRUE(zud.soundEvents[0].chance.has_value());
    EXPECT_EQ(zud.soundEvents[0].chance->oneIn, 100000);
    EXPECT_EQ(zud.soundEvents[0].pick, MonsterSoundDraw::Rand);
    EXPECT_TRUE(zud.soundEvents[0].atMonster);
    EXPECT_EQ(zud.soundEvents[1].cues, std::vector<std::string>{"bite"});
    EXPECT_EQ(zud.soundEvents[2].once, (std::vector<int>{2, 6}));
    EXPECT_EQ(zud.maps.size(), 1U);
    EXPECT_TRUE(read.sets[1].sounds.empty());
}

struct BadCase {
    const char* name;
    std::string text;
    std::string field;
    std::string message;
    ItemDataIssueSeverity severity = ItemDataIssueSeverity::Fatal;
    std::size_t sets = 0;
};

std::ostream& operator<<(std::ostream& out, const BadCase& c)
{
    return out << c.name;
}

const BadCase kBadCases[] = {
    {"VersionTwo", R"({"formatVersion": 2, "soundSets": []})", "formatVersion",
     "version 2 is not supported (this client reads up to 1)"},
    {"VersionFloat", R"({"formatVersion": 1.0, "soundSets": []})", "formatVersion", "missing or not a whole number"},
    {"NoVersion", R"({"soundSets": []})", "formatVersion", "missing or not a whole number"},
    {"InvalidJson", R"({"formatVersion": 1,})", "", "invalid JSON: "},
    {"UnknownTopKey", R"({"formatVersion": 1, "x": 1, "soundSets": []})", "x", "unknown field, ignored",
     ItemDataIssueSeverity::Warning},
    {"SetsMissing", R"({"formatVersion": 1})", "soundSets", "missing or not a list of sound sets"},
    {"EmptyName", R"({"formatVersion": 1, "soundSets": [{"name": ""}, {"name": "b"}]})", "soundSets[0].name",
     "missing or not a text", ItemDataIssueSeverity::Fatal, 1},
    {"NumberName", R"({"formatVersion": 1, "soundSets": [{"name": 3}]})", "soundSets[0].name", "missing or not a text"},
    {"SameName", R"({"formatVersion": 1, "soundSets": [{"name": "a"}, {"name": "a"}]})", "sound set a name",
     "is in the list more than once", ItemDataIssueSeverity::Fatal, 1},
    {"SoundsNoList", R"({"formatVersion": 1, "soundSets": [{"name": "a", "sounds": {}}]})", "sound set a sounds",
     "must be a list of sounds"},
    {"EventsNoList", R"({"formatVersion": 1, "soundSets": [{"name": "a", "soundEvents": 1}]})",
     "sound set a soundEvents", "must be a list of sound events"},
    {"SoundNoObject", OneSound("1"), "sound set zud sounds[0]", "must be an object"},
    {"SoundNoFile", OneSound("{}"), "sound set zud sounds[0].file", "missing"},
    {"SoundBadPath", OneSound(R"({"file": "/abs.wav"})"), "sound set zud sounds[0].file", "must be a relative path"},
    {"ChannelsZero", OneSound(R"({"file": "a.wav", "channels": 0})"), "sound set zud sounds[0].channels",
     "must be a whole number from 1 to 4"},
    {"ChannelsFive", OneSound(R"({"file": "a.wav", "channels": 5})"), "sound set zud sounds[0].channels",
     "must be a whole number from 1 to 4"},
    {"ChannelsFloat", OneSound(R"({"file": "a.wav", "channels": 2.0})"), "sound set zud sounds[0].channels",
     "must be a whole number from 1 to 4"},
    {"SpatialNumber", OneSound(R"({"file": "a.wav", "spatial": 1})"), "sound set zud sounds[0].spatial",
     "must be true or false"},
    {"EmptyId", OneSound(R"({"file": "a.wav", "id": ""})"), "sound set zud sounds[0].id", "must be a text"},
    {"TwoTriggers", OneEvent(R"({"on": ["hit"], "cues": ["a"], "sounds": ["x"]})"), "sound set zud soundEvents[0]",
     "must be an object with one of animations, on, cues, during, once, duringCues and timers, and sounds"},
    {"NoSounds", OneEvent(R"({"on": ["hit"]})"), "sound set zud soundEvents[0]",
     "must be an object with one of animations, on, cues, during, once, duringCues and timers, and sounds"},
    {"SubType", OneEvent(R"({"on": ["hit"], "subType": 1, "frames": 2, "sounds": ["x"]})"),
     "sound set zud soundEvents[0].subType", "is gone: a monster names its own sound set (soundSet in Monsters.json)"},
    {"Frames", OneEvent(R"({"on": ["hit"], "frames": 2, "sounds": ["x"]})"), "sound set zud soundEvents[0].frames",
     "is gone: an event plays on cues of the monster's model (cues), which have the frames"},
    {"NoAnimation", OneEvent(R"({"animations": [], "sounds": ["x"]})"), "sound set zud soundEvents[0].animations",
     "must name one animation or more"},
    {"TimersObject", OneEvent(R"({"timers": {}, "sounds": ["x"]})"), "sound set zud soundEvents[0].timers",
     "must be a list of cues"},
    {"TimersEmpty", OneEvent(R"({"timers": [], "sounds": ["x"]})"), "sound set zud soundEvents[0].timers",
     "must name one timer or more"},
    {"CueTwice", OneEvent(R"({"cues": ["a", "a"], "sounds": ["x"]})"), "sound set zud soundEvents[0].cues",
     "has a more than once"},
    {"MomentTwice", OneEvent(R"({"on": ["attack", "attack"], "sounds": ["x"]})"), "sound set zud soundEvents[0].on",
     "has attack more than once"},
    {"MomentCapital", OneEvent(R"({"on": ["Attack"], "sounds": ["x"]})"), "sound set zud soundEvents[0].on[0]",
     "is not a moment (attack, hit, death, stand or walk)"},
    {"FlagNumber", OneEvent(R"({"on": ["hit"], "atMonster": 1, "sounds": ["x"]})"),
     "sound set zud soundEvents[0].atMonster", "must be true or false"},
    {"ChanceOnlyOneIn", OneEvent(R"({"on": ["hit"], "chance": {"oneIn": 2}, "sounds": ["x"]})"),
     "sound set zud soundEvents[0].chance", "must be an object with oneIn and draw"},
    {"ChanceTooRare", OneEvent(R"({"on": ["hit"], "chance": {"oneIn": 100001, "draw": "rand"}, "sounds": ["x"]})"),
     "sound set zud soundEvents[0].chance.oneIn", "must be a whole number from 1 to 100000"},
    {"DrawCapitals", OneEvent(R"({"on": ["hit"], "chance": {"oneIn": 1, "draw": "RAND"}, "sounds": ["x"]})"),
     "sound set zud soundEvents[0].chance.draw", "must be randFps or rand"},
    {"ChanceExtraKey", OneEvent(R"({"on": ["hit"], "chance": {"oneIn": 1, "draw": "rand", "x": 0}, "sounds": ["x"]})"),
     "sound set zud soundEvents[0].chance.x", "unknown field, ignored", ItemDataIssueSeverity::Warning, 1},
    {"EmptySounds", OneEvent(R"({"on": ["hit"], "sounds": []})"), "sound set zud soundEvents[0].sounds",
     "must be a list of one sound or more"},
    {"PickThree", OneEvent(R"({"on": ["hit"], "pick": "rand", "sounds": ["a", "b", "c"]})"),
     "sound set zud soundEvents[0].sounds", "must be one or two sounds with pick"},
    {"UnknownSetKey", R"({"formatVersion": 1, "soundSets": [{"name": "a", "tempo": 1}]})", "sound set a tempo",
     "unknown field, ignored", ItemDataIssueSeverity::Warning, 1},
};

class MonsterSoundsJsonBadInputTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(MonsterSoundsJsonBadInputTest, GivesTheIssueAtItsPlace)
{
    const BadCase& c = GetParam();
    const auto read = ReadText(c.text);
    ASSERT_FALSE(read.issues.empty()) << c.text;
    const auto& issue = read.issues.front();
    EXPECT_EQ(issue.severity, c.severity) << Describe(read.issues);
    EXPECT_EQ(issue.file, kFile);
    EXPECT_EQ(issue.field, c.field) << Describe(read.issues);
    EXPECT_EQ(issue.message.substr(0, c.message.size()), c.message) << Describe(read.issues);
    EXPECT_EQ(read.sets.size(), c.sets) << Describe(read.issues);
}

INSTANTIATE_TEST_SUITE_P(Cases, MonsterSoundsJsonBadInputTest, ::testing::ValuesIn(kBadCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(MonsterSoundsJsonReaderTest, StopsAtTheFirstFaultySoundOfASet)
{
    const auto read = ReadText(OneSound(R"({"file": "a.wav"}, {"file": "b\\c.wav"}, {"file": 7})"));
    ASSERT_EQ(read.issues.size(), 1U) << Describe(read.issues);
    EXPECT_EQ(read.issues[0].field, "sound set zud sounds[1].file");
    EXPECT_TRUE(read.sets.empty());
}

TEST(MonsterSoundsJsonReaderTest, ReportsBothRemovedSubTypeKeys)
{
    const auto read = ReadText(OneEvent(R"({"on": ["hit"], "subType": 1, "notSubType": 2, "sounds": ["x"]})"));
    ASSERT_EQ(read.issues.size(), 2U);
    EXPECT_EQ(read.issues[1].field, "sound set zud soundEvents[0].notSubType");
}

TEST(MonsterSoundsJsonReaderTest, AFaultyFirstSetLetsTheSecondOfItsNameStay)
{
    const auto read = ReadText(
        R"({"formatVersion": 1, "soundSets": [{"name": "a", "sounds": 1}, {"name": "a", "maps": [2]}]})");
    ASSERT_EQ(read.sets.size(), 1U);
    EXPECT_EQ(read.sets[0].maps.size(), 1U);
    ASSERT_EQ(read.issues.size(), 1U);
}

}  // namespace
