#include "Data/Sounds/SoundFilesJson.h"

#include <gtest/gtest.h>

#include <string>

namespace Data::Sounds {
namespace {

using Items::ItemDataIssue;
using Items::ItemDataIssueSeverity;

struct IssueCase {
    const char* name;
    const char* text;
    const char* field;
    const char* message;  // the message starts with this
    ItemDataIssueSeverity severity;
    std::size_t records;
};

#define FILE_OF(sounds) "{\"formatVersion\": 1, \"sounds\": [" sounds "]}"
#define ENTRY(extra) "{\"id\": \"SOUND_CLICK01\", \"file\": \"Data/Sound/Click.wav\"" extra "}"

const std::string kTypeMessage =
    "must be one of music, mapAmbience, mapObject, monster, npc, hero, player, effect, item, creature, interface, other";

const IssueCase kIssueCases[] = {
    {"NotJson", "{\"formatVersion\": 1, // note\n}", "", "invalid JSON: ", ItemDataIssueSeverity::Fatal, 0},
    {"NotAnObject", "[1]", "", "the file must contain a JSON object", ItemDataIssueSeverity::Fatal, 0},
    {"VersionWithFraction", "{\"formatVersion\": 1.0, \"sounds\": []}", "formatVersion", "missing or not a whole number",
     ItemDataIssueSeverity::Fatal, 0},
    {"VersionTwo", "{\"formatVersion\": 2, \"sounds\": []}", "formatVersion",
     "version 2 is not supported (this client reads up to 1)", ItemDataIssueSeverity::Fatal, 0},
    {"UnknownTopKey", "{\"formatVersion\": 1, \"extra\": 3, \"sounds\": []}", "extra", "unknown field, ignored",
     ItemDataIssueSeverity::Warning, 0},
    {"NoSounds", "{\"formatVersion\": 1}", "sounds", "missing or not a list of sounds", ItemDataIssueSeverity::Fatal, 0},
    {"SoundsNotAList", "{\"formatVersion\": 1, \"sounds\": {}}", "sounds", "missing or not a list of sounds", ItemDataIssueSeverity::Fatal, 0},
    {"EntryNotObject", FILE_OF("3"), "sounds[0]", "must be an object with id and file", ItemDataIssueSeverity::Fatal, 0},
    {"EntryWithoutFile", FILE_OF("{\"id\": \"SOUND_CLICK01\"}"), "sounds[0]", "must be an object with id and file",
     ItemDataIssueSeverity::Fatal, 0},
    {"IdNumber", FILE_OF("{\"id\": 12, \"file\": \"a.wav\"}"), "sounds[0].id", "must be a SOUND_ id", ItemDataIssueSeverity::Fatal, 0},
    {"IdWrongCase", FILE_OF("{\"id\": \"sound_click01\", \"file\": \"a.wav\"}"), "sounds[0].id",
     "sound_click01 is no SOUND_ id of the game", ItemDataIssueSeverity::Fatal, 0},
    {"BadIdAndChannels", FILE_OF("{\"id\": \"SOUND_NONE\", \"file\": \"a.wav\", \"channels\": 9}"), "sounds[0].id",
     "SOUND_NONE is no SOUND_ id of the game", ItemDataIssueSeverity::Fatal, 0},
    {"NameNotText", FILE_OF(ENTRY(", \"name\": 3")), "sounds[0].name", "must be a text", ItemDataIssueSeverity::Fatal, 0},
    {"FileEmptyWithUnknown", FILE_OF("{\"id\": \"SOUND_CLICK01\", \"file\": \"\", \"x\": 1}"), "sounds[0].file",
     "must be a file below the client folder", ItemDataIssueSeverity::Fatal, 0},
    {"FileNotText", FILE_OF("{\"id\": \"SOUND_CLICK01\", \"file\": 5}"), "sounds[0].file", "must be a file below the client folder",
     ItemDataIssueSeverity::Fatal, 0},
    {"FileBackslash", FILE_OF("{\"id\": \"SOUND_CLICK01\", \"file\": \"Data\\\\Sound\\\\a.wav\"}"), "sounds[0].file",
     "must use / between folders", ItemDataIssueSeverity::Fatal, 0},
    {"FileAbsolute", FILE_OF("{\"id\": \"SOUND_CLICK01\", \"file\": \"/etc/a.wav\"}"), "sounds[0].file", "must be a relative path",
     ItemDataIssueSeverity::Fatal, 0},
    {"FileColon", FILE_OF("{\"id\": \"SOUND_CLICK01\", \"file\": \"C:a.wav\"}"), "sounds[0].file", "must be a relative path",
     ItemDataIssueSeverity::Fatal, 0},
    {"FileEmptyFolder", FILE_OF("{\"id\": \"SOUND_CLICK01\", \"file\": \"Data//a.wav\"}"), "sounds[0].file",
     "must not have empty folder names or end with /", ItemDataIssueSeverity::Fatal, 0},
    {"FileDots", FILE_OF("{\"id\": \"SOUND_CLICK01\", \"file\": \"Data/../a.wav\"}"), "sounds[0].file", "must not contain \"..\"",
     ItemDataIssueSeverity::Fatal, 0},
    {"ChannelsFraction", FILE_OF(ENTRY(", \"channels\": 2.0")), "sounds[0].channels", "must be a whole number from 1 to 4",
     ItemDataIssueSeverity::Fatal, 0},
    {"ChannelsText", FILE_OF(ENTRY(", \"channels\": \"2\"")), "sounds[0].channels", "must be a whole number from 1 to 4",
     ItemDataIssueSeverity::Fatal, 0},
    {"ChannelsZero", FILE_OF(ENTRY(", \"channels\": 0")), "sounds[0].channels", "must be a whole number from 1 to 4",
     ItemDataIssueSeverity::Fatal, 0},
    {"ChannelsFive", FILE_OF(ENTRY(", \"channels\": 5")), "sounds[0].channels", "must be a whole number from 1 to 4",
     ItemDataIssueSeverity::Fatal, 0},
    {"SpatialNumber", FILE_OF(ENTRY(", \"spatial\": 1")), "sounds[0].spatial", "must be true or false", ItemDataIssueSeverity::Fatal, 0},
    {"TypeCapital", FILE_OF(ENTRY(", \"type\": \"Monster\"")), "sounds[0].type", kTypeMessage.c_str(), ItemDataIssueSeverity::Fatal, 0},
    {"UnknownMemberKept", FILE_OF(ENTRY(", \"volume\": 3")), "sounds[0].volume", "unknown field, ignored", ItemDataIssueSeverity::Warning, 1},
    {"PositionCountsDroppedEntries", FILE_OF(ENTRY("") ", " ENTRY("") ", 7, " ENTRY(", \"channels\": 0")), "sounds[2]",
     "must be an object with id and file", ItemDataIssueSeverity::Fatal, 2},
};

class SoundFilesReadTest : public testing::TestWithParam<IssueCase> {};

TEST_P(SoundFilesReadTest, ReportsAtItsPlace)
{
    const IssueCase& c = GetParam();
    std::vector<SoundFile> files;
    std::vector<ItemDataIssue> issues;
    ReadSoundFilesJson(c.text, "Data/Audio/SoundFiles.json", files, issues);
    ASSERT_FALSE(issues.empty()) << c.text;
    EXPECT_EQ(issues[0].field, c.field) << c.text;
    EXPECT_TRUE(issues[0].message.starts_with(c.message)) << c.text << "\n got: " << issues[0].message;
    EXPECT_EQ(issues[0].severity, c.severity) << c.text;
    EXPECT_EQ(issues[0].file, "Data/Audio/SoundFiles.json");
    EXPECT_EQ(issues[0].group, -1);
    EXPECT_EQ(files.size(), c.records) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundFilesReadTest, testing::ValuesIn(kIssueCases), [](const auto& p) { return std::string(p.param.name); });

TEST(SoundFilesJsonTest, DroppedEntryKeepsLaterPositions)
{
    std::vector<SoundFile> files;
    std::vector<ItemDataIssue> issues;
    ReadSoundFilesJson(FILE_OF(ENTRY("") ", " ENTRY("") ", 7, " ENTRY(", \"channels\": 0")), "f", files, issues);
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[1].field, "sounds[3].channels");
}

TEST(SoundFilesJsonTest, EmptyListAndAcceptedValues)
{
    std::vector<SoundFile> files;
    std::vector<ItemDataIssue> issues;
    ReadSoundFilesJson("{\"formatVersion\": 1, \"sounds\": []}", "f", files, issues);
    EXPECT_TRUE(files.empty());
    EXPECT_TRUE(issues.empty());
    ReadSoundFilesJson(FILE_OF(ENTRY(", \"channels\": 4, \"type\": \"monster\", \"spatial\": true, \"name\": \"Click\"")), "f", files, issues);
    EXPECT_TRUE(issues.empty());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].id, SOUND_CLICK01);
    EXPECT_EQ(files[0].channels, 4);
    EXPECT_TRUE(files[0].spatial);
    EXPECT_EQ(files[0].type, Audio::SoundKind::Monster);
    EXPECT_EQ(files[0].name, "Click");
}

TEST(SoundFilesJsonTest, WritesItsFixedLayout)
{
    SoundFile plain;
    plain.idName = "SOUND_CLICK01";
    plain.id = SOUND_CLICK01;
    plain.file = "Data/Sound/iButtonClick.wav";
    SoundFile full = plain;
    full.idName = "SOUND_ERROR01";
    full.id = SOUND_ERROR01;
    full.name = "Fehler \xC3\xBC";
    full.channels = 2;
    full.spatial = true;
    full.type = Audio::SoundKind::Interface;
    const SoundFile records[] = {plain, full};
    const std::string text = WriteSoundFilesJson(records);
    EXPECT_EQ(text,
              "{\n"
              "  \"formatVersion\": 1,\n"
              "  \"sounds\": [\n"
              "    {\"id\": \"SOUND_CLICK01\", \"file\": \"Data/Sound/iButtonClick.wav\", \"channels\": 1},\n"
              "    {\"id\": \"SOUND_ERROR01\", \"name\": \"Fehler \xC3\xBC\", \"file\": \"Data/Sound/iButtonClick.wav\", \"channels\": 2, "
              "\"spatial\": true, \"type\": \"interface\"}\n"
              "  ]\n"
              "}\n");
    std::vector<SoundFile> back;
    std::vector<ItemDataIssue> issues;
    ReadSoundFilesJson(text, "f", back, issues);
    EXPECT_TRUE(issues.empty());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], plain);
    EXPECT_EQ(back[1], full);
    EXPECT_EQ(WriteSoundFilesJson({}), "{\n  \"formatVersion\": 1,\n  \"sounds\": []\n}\n");
}

}  // namespace
}  // namespace Data::Sounds
