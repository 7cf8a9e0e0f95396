#include "Data/Monsters/SoundFile/MonsterSoundsJson.h"

#include <gtest/gtest.h>

namespace {

using namespace Data::Monsters;
using Data::Items::ItemDataIssue;

MonsterSoundSet Set(std::string name)
{
    MonsterSoundSet set;
    set.name = std::move(name);
    return set;
}

std::vector<MonsterSoundSet> ReadBack(const std::string& text, std::vector<ItemDataIssue>& issues)
{
    std::vector<MonsterSoundSet> sets;
    ReadMonsterSoundsJson(text, "Sounds.json", sets, issues);
    return sets;
}

TEST(MonsterSoundsJsonWriterTest, NoSetsGiveAnEmptyList)
{
    const std::string text = WriteMonsterSoundsJson({});
    EXPECT_EQ(text, "{\n  \"formatVersion\": 1,\n  \"soundSets\": []\n}\n");
    std::vector<ItemDataIssue> issues;
    EXPECT_TRUE(ReadBack(text, issues).empty());
    EXPECT_TRUE(issues.empty());
}

TEST(MonsterSoundsJsonWriterTest, ASetWithEverythingReadsBackEqualWithOneLinePerSoundAndEvent)
{
    auto set = Set("zud ñ");
    set.sounds = {{"Sound/zud1.wav", "SOUND_TRAP01", 4, false, ""}, {"Sound/zud2.wav", "", 2, true, "growl"}};
    MonsterSoundEvent onEvent;
    onEvent.on = {MonsterSoundMoment::Attack, MonsterSoundMoment::Death};
    onEvent.chance = MonsterSoundChance{5, MonsterSoundDraw::Rand};
    onEvent.pick = MonsterSoundDraw::RandFps;
    onEvent.heardAnywhere = true;
    onEvent.sounds = {"SOUND_TRAP01", "Sound/zud2.wav"};
    MonsterSoundEvent cueEvent;
    cueEvent.cues = {"bite"};
    cueEvent.sounds = {"Sound/zud2.wav"};
    MonsterSoundEvent duringEvent;
    duringEvent.during = {2, 14};
    duringEvent.sounds = {"Sound/zud2.wav"};
    set.soundEvents = {onEvent, cueEvent, duringEvent};
    set.maps = {Data::Maps::MapRef{2, 0}, Data::Maps::MapRef{5, 1}};

    const std::string text = WriteMonsterSoundsJson(std::vector{set});
    std::vector<ItemDataIssue> issues;
    const auto back = ReadBack(text, issues);
    ASSERT_TRUE(issues.empty()) << issues.front().ToString() << "\n" << text;
    ASSERT_EQ(back.size(), 1U);
    EXPECT_EQ(back[0], set) << text;
    EXPECT_NE(text.find(R"({"file": "Sound/zud1.wav", "id": "SOUND_TRAP01", "channels": 4, "spatial": false},)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"({"on": ["attack", "death"], "heardAnywhere": true, "chance": {"oneIn": 5, "draw": "rand"}, "pick": "randFps", "sounds": ["SOUND_TRAP01", "Sound/zud2.wav"]},)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("maps": [2, {"map": 5, "stage": 1}])"), std::string::npos) << text;
    EXPECT_NE(text.find("zud ñ"), std::string::npos);
}

TEST(MonsterSoundsJsonWriterTest, SetsComeInNameOrderAndRepeatsStayInTheirOrder)
{
    auto b = Set("b");
    auto a1 = Set("a");
    a1.maps = {Data::Maps::MapRef{1, 0}};
    auto a2 = Set("a");
    a2.maps = {Data::Maps::MapRef{2, 0}};
    const std::string text = WriteMonsterSoundsJson(std::vector{b, a1, a2});
    std::vector<ItemDataIssue> issues;
    const auto back = ReadBack(text, issues);
    ASSERT_EQ(back.size(), 2U);
    EXPECT_EQ(back[0], a1);
    EXPECT_EQ(back[1], b);
    ASSERT_EQ(issues.size(), 1U);
    EXPECT_EQ(issues[0].message, "is in the list more than once");
}

TEST(MonsterSoundsJsonWriterTest, AnEventWithoutTriggerIsWrittenWithAnEmptyMomentList)
{
    auto set = Set("a");
    MonsterSoundEvent event;
    event.sounds = {"SOUND_TRAP01"};
    set.soundEvents = {event};
    const std::string text = WriteMonsterSoundsJson(std::vector{set});
    EXPECT_NE(text.find(R"({"on": [], "sounds": ["SOUND_TRAP01"]})"), std::string::npos) << text;
    std::vector<ItemDataIssue> issues;
    EXPECT_TRUE(ReadBack(text, issues).empty());
    ASSERT_FALSE(issues.empty());
    EXPECT_EQ(issues[0].message, "must name one moment or more");
}

}  // namespace
