#include "Data/Maps/MapObjectSoundsJson.h"

#include <gtest/gtest.h>

#include "Data/Paths/DataPaths.h"

namespace {

using namespace Data::Maps;
using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;

constexpr const char* kFile = "Data/Maps/ObjectSounds.json";

struct ReadOutcome {
    std::vector<MapObjectSound> sounds;
    std::vector<ItemDataIssue> issues;
};

ReadOutcome Read(std::string_view text)
{
    ReadOutcome out;
    ReadMapObjectSoundsJson(text, kFile, out.sounds, out.issues);
    return out;
}

// A file with the given entries (the inside of the objectSounds list).
std::string FileWith(const std::string& entries)
{
    return R"({"formatVersion": 1, "objectSounds": [)" + entries + "]}";
}

std::string Describe(const std::vector<ItemDataIssue>& issues)
{
    std::string text;
    for (const auto& issue : issues)
        text += issue.ToString() + "\n";
    return text;
}

TEST(MapObjectSoundsJsonTest, ReadsAMinimalEntryWithItsDefaults)
{
    const auto out = Read(FileWith(R"({"maps": [3], "sound": {"file": "Data/Sound/zud.wav"}})"));
    ASSERT_TRUE(out.issues.empty()) << Describe(out.issues);
    ASSERT_EQ(out.sounds.size(), 1U);
    const MapObjectSound& sound = out.sounds[0];
    EXPECT_EQ(sound.maps, (std::vector<MapRef>{{3, 0}}));
    EXPECT_TRUE(sound.anyObject);
    EXPECT_TRUE(sound.objects.empty());
    EXPECT_EQ(sound.file, "Data/Sound/zud.wav");
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(sound.name, "");
    EXPECT_EQ(sound.plays, MapObjectSoundPlay::WhileInView);
}

TEST(MapObjectSoundsJsonTest, ReadsEveryFieldAndSortsTheObjects)
{
    const auto out = Read(FileWith(
        R"({"maps": [5, {"stage": 2, "map": 3}], "objects": [9, 2], "plays": "whileInView",
            "sound": {"file": "Data/Sound/a.wav", "channels": 4, "name": "Fountain"}})"));
    ASSERT_TRUE(out.issues.empty()) << Describe(out.issues);
    ASSERT_EQ(out.sounds.size(), 1U);
    EXPECT_EQ(out.sounds[0].maps, (std::vector<MapRef>{{3, 2}, {5, 0}}));
    EXPECT_EQ(out.sounds[0].objects, (std::vector<std::int32_t>{2, 9}));
    EXPECT_FALSE(out.sounds[0].anyObject);
    EXPECT_EQ(out.sounds[0].channels, 4);
    EXPECT_EQ(out.sounds[0].name, "Fountain");
}

struct EntryCase {
    const char* name;
    const char* entry;  // the second entry of the file; the first is good
    const char* field;
    std::string message;
};

class MapObjectSoundsJsonEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(MapObjectSoundsJsonEntryTest, DropsTheEntryWithOneFatalIssueAndReadsTheNext)
{
    const EntryCase& c = GetParam();
    const std::string good = R"({"maps": [1], "sound": {"file": "Data/Sound/a.wav"}})";
    const auto out = Read(FileWith(good + ", " + c.entry + ", " + good));
    ASSERT_EQ(out.issues.size(), 1U) << c.entry << "\n" << Describe(out.issues);
    EXPECT_EQ(out.issues[0].severity, ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(out.issues[0].file, kFile);
    EXPECT_EQ(out.issues[0].group, -1);
    EXPECT_EQ(out.issues[0].index, -1);
    EXPECT_EQ(out.issues[0].field, c.field);
    EXPECT_EQ(out.issues[0].message, c.message);
    EXPECT_EQ(out.sounds.size(), 2U) << "the entries around the bad one are read";
}

const std::string kMapMessage = "must be a map number from 0 to 255, or {\"map\": number, \"stage\": 1 to 255}";
const std::string kObjectsMessage = "must be a list of one object type or more (left out: any object)";

INSTANTIATE_TEST_SUITE_P(
    Cases, MapObjectSoundsJsonEntryTest,
    ::testing::Values(
        EntryCase{"NotAnObject", "7", "objectSounds[1]", "must be an object with maps and sound"},
        EntryCase{"NoSound", R"({"maps": [1]})", "objectSounds[1]", "must be an object with maps and sound"},
        EntryCase{"NoMaps", R"({"sound": {"file": "a.wav"}})", "objectSounds[1]",
                  "must be an object with maps and sound"},
        EntryCase{"MapsNotAList", R"({"maps": {"map": 3}, "sound": {"file": "a.wav"}})", "objectSounds[1].maps",
                  "must be a list of maps"},
        EntryCase{"MapOutOfRange", R"({"maps": [300], "sound": {"file": "a.wav"}})", "objectSounds[1].maps[0]",
                  kMapMessage},
        EntryCase{"NoMap", R"({"maps": [], "sound": {"file": "a.wav"}})", "objectSounds[1].maps",
                  "must name one map or more"},
        EntryCase{"EmptyObjects", R"({"maps": [1], "objects": [], "sound": {"file": "a.wav"}})",
                  "objectSounds[1].objects", kObjectsMessage},
        EntryCase{"ObjectsNotAList", R"({"maps": [1], "objects": 5, "sound": {"file": "a.wav"}})",
                  "objectSounds[1].objects", kObjectsMessage},
        EntryCase{"ObjectTwice", R"({"maps": [1], "objects": [7, 3, 7], "sound": {"file": "a.wav"}})",
                  "objectSounds[1].objects", "has 7 more than once"},
        EntryCase{"ObjectOutOfRange", R"({"maps": [1], "objects": [160], "sound": {"file": "a.wav"}})",
                  "objectSounds[1].objects[0]", "must be a whole number from 0 to 159"},
        EntryCase{"ObjectWithFraction", R"({"maps": [1], "objects": [4, 5.0], "sound": {"file": "a.wav"}})",
                  "objectSounds[1].objects[1]", "must be a whole number from 0 to 159"},
        EntryCase{"SoundNotAnObject", R"({"maps": [1], "sound": "a.wav"})", "objectSounds[1].sound",
                  "must be an object with file"},
        EntryCase{"SoundWithoutFile", R"({"maps": [1], "sound": {"name": "x"}})", "objectSounds[1].sound",
                  "must be an object with file"},
        EntryCase{"EmptyFile", R"({"maps": [1], "sound": {"file": ""}})", "objectSounds[1].sound.file",
                  "must be a file below the client folder"},
        EntryCase{"FileNotAText", R"({"maps": [1], "sound": {"file": 12}})", "objectSounds[1].sound.file",
                  "must be a file below the client folder"},
        EntryCase{"FileWithBackslashes", R"({"maps": [1], "sound": {"file": "Data\\Sound\\a.wav"}})",
                  "objectSounds[1].sound.file", Data::Paths::FindPathProblem("Data\\Sound\\a.wav")},
        EntryCase{"FileClimbingOut", R"({"maps": [1], "sound": {"file": "../a.wav"}})", "objectSounds[1].sound.file",
                  Data::Paths::FindPathProblem("../a.wav")},
        EntryCase{"NoChannels", R"({"maps": [1], "sound": {"file": "a.wav", "channels": 0}})",
                  "objectSounds[1].sound.channels", "must be a whole number from 1 to 4"},
        EntryCase{"TooManyChannels", R"({"maps": [1], "sound": {"file": "a.wav", "channels": 5}})",
                  "objectSounds[1].sound.channels", "must be a whole number from 1 to 4"},
        EntryCase{"ChannelsWithFraction", R"({"maps": [1], "sound": {"file": "a.wav", "channels": 2.0}})",
                  "objectSounds[1].sound.channels", "must be a whole number from 1 to 4"},
        EntryCase{"NameNotAText", R"({"maps": [1], "sound": {"file": "a.wav", "name": 3}})",
                  "objectSounds[1].sound.name", "must be a text"},
        EntryCase{"OtherPlays", R"({"maps": [1], "plays": "always", "sound": {"file": "a.wav"}})",
                  "objectSounds[1].plays", "must be whileInView"},
        EntryCase{"PlaysNotAText", R"({"maps": [1], "plays": 0, "sound": {"file": "a.wav"}})",
                  "objectSounds[1].plays", "must be whileInView"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MapObjectSoundsJsonTest, ABadMapStopsTheEntryWithoutTheEmptyMapsMessage)
{
    const auto out = Read(FileWith(R"({"maps": [300, -1], "sound": {"file": "a.wav"}})"));
    ASSERT_EQ(out.issues.size(), 2U) << Describe(out.issues);
    EXPECT_EQ(out.issues[0].field, "objectSounds[0].maps[0]");
    EXPECT_EQ(out.issues[1].field, "objectSounds[0].maps[1]");
    EXPECT_TRUE(out.sounds.empty());
}

TEST(MapObjectSoundsJsonTest, WarnsAboutUnknownKeysAndKeepsReading)
{
    const auto out = Read(R"({"comment": "x", "formatVersion": 1, "objectSounds": [
        {"maps": [1], "volume": 3, "sound": {"file": "a.wav", "volume": 0.5}}]})");
    ASSERT_EQ(out.issues.size(), 3U) << Describe(out.issues);
    for (const auto& issue : out.issues) {
        EXPECT_EQ(issue.severity, ItemDataIssueSeverity::Warning);
        EXPECT_EQ(issue.message, "unknown field, ignored");
    }
    EXPECT_EQ(out.issues[0].field, "comment");
    EXPECT_EQ(out.issues[1].field, "objectSounds[0].sound.volume");
    EXPECT_EQ(out.issues[2].field, "objectSounds[0].volume");
    EXPECT_EQ(out.sounds.size(), 1U);
}

TEST(MapObjectSoundsJsonTest, ABadEntryGivesNoUnknownKeyWarnings)
{
    const auto out = Read(FileWith(R"({"maps": [1], "volume": 3, "sound": {"file": "a.wav", "channels": 9}})"));
    ASSERT_EQ(out.issues.size(), 1U) << Describe(out.issues);
    EXPECT_EQ(out.issues[0].field, "objectSounds[0].sound.channels");
}

struct FrameCase {
    const char* name;
    const char* text;
    const char* field;
};

class MapObjectSoundsJsonFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(MapObjectSoundsJsonFrameTest, StopsWithOneFatalIssueAndNoRecord)
{
    const auto out = Read(GetParam().text);
    ASSERT_EQ(out.issues.size(), 1U) << Describe(out.issues);
    EXPECT_EQ(out.issues[0].severity, ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(out.issues[0].field, GetParam().field);
    EXPECT_TRUE(out.sounds.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MapObjectSoundsJsonFrameTest,
                         ::testing::Values(FrameCase{"NotJson", "{\"formatVersion\": 1,", ""},
                                           FrameCase{"NotAnObject", "[1, 2]", ""},
                                           FrameCase{"NoVersion", R"({"objectSounds": []})", "formatVersion"},
                                           FrameCase{"LaterVersion", R"({"formatVersion": 2, "objectSounds": []})",
                                                     "formatVersion"},
                                           FrameCase{"NoList", R"({"formatVersion": 1})", "objectSounds"},
                                           FrameCase{"ListNotAList", R"({"formatVersion": 1, "objectSounds": {}})",
                                                     "objectSounds"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MapObjectSoundsJsonTest, TheMissingListSaysWhatIsExpected)
{
    const auto out = Read(R"({"formatVersion": 1})");
    ASSERT_EQ(out.issues.size(), 1U);
    EXPECT_EQ(out.issues[0].message, "missing or not a list of object sounds");
}

TEST(MapObjectSoundsJsonTest, WritesOneLinePerEntryInTheFixedLayout)
{
    MapObjectSound first;
    first.maps = {{3, 0}, {4, 2}};
    first.objects = {5, 7};
    first.file = "Data/Sound/a.wav";
    first.name = "A";
    MapObjectSound second;
    second.maps = {{9, 0}};
    second.anyObject = true;
    second.file = "Data/Sound/b.wav";
    second.channels = 2;
    const std::vector<MapObjectSound> sounds{first, second};
    EXPECT_EQ(WriteMapObjectSoundsJson(sounds),
              "{\n"
              "  \"formatVersion\": 1,\n"
              "  \"objectSounds\": [\n"
              "    {\"maps\": [3, {\"map\": 4, \"stage\": 2}], \"objects\": [5, 7], \"sound\": {\"file\": "
              "\"Data/Sound/a.wav\", \"channels\": 1, \"name\": \"A\"}, \"plays\": \"whileInView\"},\n"
              "    {\"maps\": [9], \"sound\": {\"file\": \"Data/Sound/b.wav\", \"channels\": 2}, \"plays\": "
              "\"whileInView\"}\n"
              "  ]\n"
              "}\n");
}

TEST(MapObjectSoundsJsonTest, WritesAnEmptyListOnTheLineOfItsKey)
{
    EXPECT_EQ(WriteMapObjectSoundsJson({}), "{\n  \"formatVersion\": 1,\n  \"objectSounds\": []\n}\n");
}

TEST(MapObjectSoundsJsonTest, WrittenTextReadsBackEqual)
{
    MapObjectSound fountain;
    fountain.maps = {{0, 0}, {3, 255}, {255, 1}};
    fountain.objects = {0, 159};
    fountain.file = "Data/Sound/Wäter \"deep\"\t.wav";
    fountain.channels = 4;
    fountain.name = "Fountain ☂";
    MapObjectSound any;
    any.maps = {{40, 0}};
    any.anyObject = true;
    any.file = "Data/Sound/wind.ogg";
    const std::vector<MapObjectSound> sounds{fountain, any};
    const auto out = Read(WriteMapObjectSoundsJson(sounds));
    EXPECT_TRUE(out.issues.empty()) << Describe(out.issues);
    EXPECT_EQ(out.sounds, sounds);
}

TEST(MapObjectSoundsJsonTest, FieldPlaces)
{
    EXPECT_EQ(MapObjectSoundField(4, ""), "objectSounds[4]");
    EXPECT_EQ(MapObjectSoundField(4, "sound.file"), "objectSounds[4].sound.file");
}

}  // namespace
