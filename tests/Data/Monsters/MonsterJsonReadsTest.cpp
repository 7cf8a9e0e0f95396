#include "Data/Monsters/Json/MonsterJsonReads.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Data::Monsters::Json;
using JsonValue = nlohmann::ordered_json;

struct Collector {
    std::string file = "Models.json";
    std::vector<Data::Items::ItemDataIssue> issues;
    EntryIssues entry{file, "model MONSTER_MODEL_HOUND", issues};

    [[nodiscard]] std::string Last() const
    {
        return issues.empty() ? std::string() : issues.back().field + ": " + issues.back().message;
    }
};

TEST(MonsterJsonReadsTest, CollectorPlacesIssuesAfterTheEntry)
{
    Collector c;
    c.entry.Warning("", "odd");
    EXPECT_TRUE(c.entry.entryOk);
    EXPECT_EQ(c.issues[0].field, "model MONSTER_MODEL_HOUND ");
    EXPECT_EQ(c.issues[0].group, -1);
    EXPECT_EQ(c.issues[0].index, -1);
    c.entry.Fatal("speed", "bad");
    EXPECT_FALSE(c.entry.entryOk);
    c.entry.WarnAboutUnknownKeys(JsonValue::parse(R"({"b": 1, "a": 2, "c": 3})"), {"a"}, "cues.");
    EXPECT_EQ(c.issues.size(), 4U);
    EXPECT_EQ(c.issues[2].field, "model MONSTER_MODEL_HOUND cues.b");
    EXPECT_EQ(c.issues[3].message, "unknown field, ignored");
}

TEST(MonsterJsonReadsTest, WholeNumbers)
{
    EXPECT_FALSE(ReadWhole(JsonValue::parse("3.0")));
    EXPECT_FALSE(ReadWhole(JsonValue::parse("3e0")));
    EXPECT_EQ(ReadWhole(JsonValue::parse("-5")), -5);
    EXPECT_FALSE(ReadWhole(JsonValue::parse("18446744073709551615")));
    EXPECT_FALSE(ReadWholeIn(JsonValue(-1), 0, 49));
    EXPECT_FALSE(ReadWholeIn(JsonValue(50), 0, 49));
    EXPECT_EQ(ReadWholeIn(JsonValue(0), 0, 49), 0);
    EXPECT_EQ(ReadWholeIn(JsonValue(49), 0, 49), 49);
    EXPECT_EQ(RangeText(-128, 127), "must be a whole number from -128 to 127");
}

TEST(MonsterJsonReadsTest, WholeLists)
{
    Collector c;
    std::vector<std::int32_t> out;
    EXPECT_TRUE(ReadWholeList(JsonValue::array(), "bones", 0, 9, out, c.entry, false));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(ReadWholeList(JsonValue::parse("[1, 2, 1]"), "bones", 0, 9, out, c.entry, false));
    EXPECT_EQ(out, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(c.Last(), "model MONSTER_MODEL_HOUND bones: has 1 more than once");
    out.clear();
    EXPECT_TRUE(ReadWholeList(JsonValue::parse("[1, 2, 1]"), "bones", 0, 9, out, c.entry, true));
    out.clear();
    EXPECT_FALSE(ReadWholeList(JsonValue::parse(R"([1, "2"])"), "bones", 0, 9, out, c.entry, false));
    EXPECT_EQ(c.Last(), "model MONSTER_MODEL_HOUND bones[1]: must be a whole number from 0 to 9");
    EXPECT_FALSE(ReadWholeList(JsonValue(3), "bones", 0, 9, out, c.entry, false));
    EXPECT_EQ(c.Last(), "model MONSTER_MODEL_HOUND bones: must be a list of whole numbers");
}

TEST(MonsterJsonReadsTest, AnimationLists)
{
    Collector c;
    std::vector<std::int32_t> out;
    EXPECT_TRUE(ReadAnimationList(JsonValue::parse(R"(["walk", "stop1"])"), "held", out, c.entry));
    EXPECT_EQ(out, (std::vector<std::int32_t>{0, 2}));
    out.clear();
    EXPECT_FALSE(ReadAnimationList(JsonValue::parse(R"(["walk", "walk"])"), "held", out, c.entry));
    EXPECT_EQ(c.Last(), "model MONSTER_MODEL_HOUND held: has walk more than once");
    out.clear();
    EXPECT_FALSE(ReadAnimationList(JsonValue::parse("[3]"), "held", out, c.entry));
    EXPECT_EQ(c.Last(), "model MONSTER_MODEL_HOUND held[0]: is not an animation");
}

TEST(MonsterJsonReadsTest, Frames)
{
    for (const char* good : {"[0, 0.5]", "[7, 8]"}) {
        Collector c;
        std::pair<float, float> frames{};
        EXPECT_TRUE(ReadFrames(JsonValue::parse(good), "frames", frames, c.entry)) << good;
    }
    for (const char* bad : {"[0, 0]", "[2, 1]", "[-1, 2]", R"([1, "2"])", "[true, 2]", "[1, 2, 3]", "[0, 1e39]"}) {
        Collector c;
        std::pair<float, float> frames{5.0F, 6.0F};
        EXPECT_FALSE(ReadFrames(JsonValue::parse(bad), "frames", frames, c.entry)) << bad;
        EXPECT_EQ(frames.first, 5.0F);
        EXPECT_EQ(c.Last(), "model MONSTER_MODEL_HOUND frames: must be two frames, the first below the second: [7, 8]");
    }
}

TEST(MonsterJsonReadsTest, TextsAndPaths)
{
    Collector c;
    std::string text = "old";
    EXPECT_FALSE(ReadText(JsonValue(""), "file", text, c.entry));
    EXPECT_EQ(c.Last(), "model MONSTER_MODEL_HOUND file: must be a text");
    EXPECT_FALSE(ReadPath(JsonValue("Monster\\Hound.bmd"), "file", text, c.entry));
    EXPECT_EQ(c.Last(), "model MONSTER_MODEL_HOUND file: must use / between folders");
    EXPECT_EQ(text, "Monster\\Hound.bmd");
    std::vector<Data::Maps::MapRef> maps;
    EXPECT_FALSE(ReadMaps(JsonValue::parse("[1, true]"), "maps", maps, c.entry));
    EXPECT_EQ(c.issues.back().field, "model MONSTER_MODEL_HOUND maps[1]");
}

TEST(MonsterJsonReadsTest, WritesFloatsBriefly)
{
    const auto dump = [](float value) { return WriteFloat(value).dump(); };
    EXPECT_EQ(dump(3.0F), "3");
    EXPECT_EQ(dump(-2.0F), "-2");
    EXPECT_EQ(dump(-0.0F), "0");
    EXPECT_EQ(dump(16777215.0F), "16777215");
    EXPECT_EQ(dump(0.1F), "0.1");
    EXPECT_EQ(dump(1.0F / 3.0F), "0.33333334");
    EXPECT_EQ(dump(16777216.0F), "16777216.0");
    EXPECT_EQ(dump(std::numeric_limits<float>::infinity()), "null");
    EXPECT_EQ(WriteAnimationList({3, 12}).dump(), R"(["attack1","12"])");
    EXPECT_EQ(WriteAnimationList({}).dump(), "[]");
    EXPECT_EQ(WriteFrames({7.0F, 8.5F}).dump(), "[7,8.5]");
}

}  // namespace
