#include "Data/Sounds/SoundEvents.h"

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
    const char* message;  // the first issue's message starts with this
    ItemDataIssueSeverity severity;
    std::size_t events;
};

#define EVENTS(list) "{\"formatVersion\": 1, \"events\": [" list "]}"
#define RULE(members) EVENTS("{\"event\": \"e\", \"rules\": [{" members "}]}")
#define PLAYS "\"plays\": [\"SOUND_CLICK01\"]"

constexpr auto F = ItemDataIssueSeverity::Fatal;
constexpr auto W = ItemDataIssueSeverity::Warning;

const IssueCase kIssueCases[] = {
    {"NotJson", "{\"formatVersion\": 1,}", "", "invalid JSON: ", F, 0},
    {"NotAnObject", "3", "", "the file must contain a JSON object", F, 0},
    {"VersionFraction", "{\"formatVersion\": 1.0, \"events\": []}", "formatVersion", "missing or not a whole number", F, 0},
    {"VersionTwo", "{\"formatVersion\": 2, \"events\": []}", "formatVersion", "version 2 is not supported (this client reads up to 1)", F, 0},
    {"NoEvents", "{\"formatVersion\": 1}", "events", "missing or not a list of events", F, 0},
    {"EventNotObject", EVENTS("[]"), "events[0]", "must be an object with the event's name", F, 0},
    {"EventEmptyNameAndUnknown", EVENTS("{\"event\": \"\", \"rules\": [], \"x\": 1}"), "events[0]", "must be an object with the event's name", F, 0},
    {"RulesMissing", EVENTS("{\"event\": \"e\"}"), "events[0].rules", "must be a list of rules", F, 0},
    {"RuleNotObject", EVENTS("{\"event\": \"e\", \"rules\": [1]}"), "events[0].rules[0]", "must be an object", F, 0},
    {"WorldsNotList", RULE("\"worlds\": 7, " PLAYS), "events[0].rules[0].worlds", "must be a list of whole numbers", F, 0},
    {"WorldFraction", RULE("\"worlds\": [1, 7.0], " PLAYS), "events[0].rules[0].worlds[1]", "must be a whole number from 0 to 255", F, 0},
    {"WorldNegative", RULE("\"worlds\": [-1], " PLAYS), "events[0].rules[0].worlds[0]", "must be a whole number from 0 to 255", F, 0},
    {"World256", RULE("\"worlds\": [256], " PLAYS), "events[0].rules[0].worlds[0]", "must be a whole number from 0 to 255", F, 0},
    {"WorldText", RULE("\"worlds\": [\"7\"], " PLAYS), "events[0].rules[0].worlds[0]", "must be a whole number from 0 to 255", F, 0},
    {"TileBad", RULE("\"tiles\": [0, 255, 300], " PLAYS), "events[0].rules[0].tiles[2]", "must be a whole number from 0 to 255", F, 0},
    {"SafeZoneText", RULE("\"safeZone\": \"true\", " PLAYS), "events[0].rules[0].safeZone", "must be true or false", F, 0},
    {"SafeZoneNumber", RULE("\"safeZone\": 1, " PLAYS), "events[0].rules[0].safeZone", "must be true or false", F, 0},
    {"HoldsCapital", RULE("\"holds\": \"Bow\", " PLAYS), "events[0].rules[0].holds",
     "must be none, bow, crossbow, magicCrossbow, saberOrSpear or other", F, 0},
    {"KindsNotList", RULE("\"kinds\": \"confirm\", " PLAYS), "events[0].rules[0].kinds", "must be a list of click kinds", F, 0},
    {"KindTwice", RULE("\"kinds\": [\"confirm\", \"confirm\"], " PLAYS), "events[0].rules[0].kinds[1]",
     "must be a click kind, once (lower-case letters, digits and -)", F, 0},
    {"KindCapital", RULE("\"kinds\": [\"Confirm\"], " PLAYS), "events[0].rules[0].kinds[0]", "must be a click kind, once", F, 0},
    {"KindEmpty", RULE("\"kinds\": [\"\"], " PLAYS), "events[0].rules[0].kinds[0]", "must be a click kind, once", F, 0},
    {"PlaysMissing", RULE("\"worlds\": [1]"), "events[0].rules[0].plays", "must be a list of one SOUND_ id or more", F, 0},
    {"PlaysNull", RULE("\"plays\": null"), "events[0].rules[0].plays", "must be a list of one SOUND_ id or more", F, 0},
    {"PlaysEmpty", RULE("\"plays\": []"), "events[0].rules[0].plays", "must be a list of one SOUND_ id or more", F, 0},
    {"PlaysNumber", RULE("\"plays\": [\"SOUND_CLICK01\", 5]"), "events[0].rules[0].plays[1]", "must be a SOUND_ id of the game", F, 0},
    {"PlaysWrongCase", RULE("\"plays\": [\"Sound_Click01\"]"), "events[0].rules[0].plays[0]", "must be a SOUND_ id of the game", F, 0},
    {"FixedMemberOrder", RULE("\"plays\": [], \"worlds\": [300]"), "events[0].rules[0].worlds[0]", "must be a whole number from 0 to 255", F, 0},
    {"UnknownRuleMember", RULE("\"volume\": 2, " PLAYS), "events[0].rules[0].volume", "unknown field, ignored", W, 1},
    {"UnknownEventMember", EVENTS("{\"event\": \"e\", \"rules\": [], \"note\": \"x\"}"), "events[0].note", "unknown field, ignored", W, 1},
    {"SameNameTwice", EVENTS("{\"event\": \"e\", \"rules\": []}, {\"event\": \"e\", \"rules\": []}"), "events[1].event",
     "e is named by another event too", F, 1},
    {"WarningThenFatal", EVENTS("{\"event\": \"e\", \"rules\": [{\"x\": 1, " PLAYS "}, {\"holds\": \"sword\", " PLAYS "}]}"),
     "events[0].rules[0].x", "unknown field, ignored", W, 0},
};

class SoundEventsReadTest : public testing::TestWithParam<IssueCase> {};

TEST_P(SoundEventsReadTest, ReportsAtItsPlace)
{
    const IssueCase& c = GetParam();
    std::vector<SoundEvent> events;
    std::vector<ItemDataIssue> issues;
    ReadSoundEventsJson(c.text, "Data/Audio/SoundEvents.json", events, issues);
    ASSERT_FALSE(issues.empty()) << c.text;
    EXPECT_EQ(issues[0].field, c.field) << c.text;
    EXPECT_TRUE(issues[0].message.starts_with(c.message)) << c.text << "\n got: " << issues[0].message;
    EXPECT_EQ(issues[0].severity, c.severity) << c.text;
    EXPECT_EQ(issues[0].file, "Data/Audio/SoundEvents.json");
    EXPECT_EQ(events.size(), c.events) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundEventsReadTest, testing::ValuesIn(kIssueCases), [](const auto& p) { return std::string(p.param.name); });

TEST(SoundEventsJsonTest, QuietCasesAndLaterPositions)
{
    std::vector<SoundEvent> events;
    std::vector<ItemDataIssue> issues;
    ReadSoundEventsJson("{\"formatVersion\": 1, \"extra\": 1, \"events\": []}", "f", events, issues);
    EXPECT_TRUE(issues.empty());
    EXPECT_TRUE(events.empty());

    ReadSoundEventsJson(EVENTS("{\"event\": \"a\", \"rules\": []}, {\"event\": \"A\", \"rules\": []}, 5, "
                               "{\"event\": \"b\", \"rules\": [{\"worlds\": [0, 255, 0], \"kinds\": [], " PLAYS "}, 4]}"),
                        "f", events, issues);
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].field, "events[2]");
    EXPECT_EQ(issues[1].field, "events[3].rules[1]");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].name, "A");
}

TEST(SoundEventsJsonTest, WrittenTextReadsBackEqual)
{
    SoundEvent click{"interfaceClick", {}};
    SoundEventRule full;
    full.worlds = {0, 7};
    full.tiles = {255};
    full.safeZone = true;
    full.holds = HeldWeapon::MagicCrossbow;
    full.kinds = {"confirm", "cancel"};
    full.plays = {"SOUND_CLICK01", "SOUND_CLICK01"};
    full.sounds = {SOUND_CLICK01, SOUND_CLICK01};
    SoundEventRule only;
    only.plays = {"SOUND_MENU01"};
    only.sounds = {SOUND_MENU01};
    click.rules = {full, only};
    const SoundEvent empty{"sch\xC3\xB6n", {}};
    const SoundEvent events[] = {click, empty};
    const std::string text = WriteSoundEventsJson(events);
    EXPECT_EQ(text,
              "{\n"
              "  \"formatVersion\": 1,\n"
              "  \"events\": [\n"
              "    {\n"
              "      \"event\": \"interfaceClick\",\n"
              "      \"rules\": [\n"
              "        {\"worlds\": [0, 7], \"tiles\": [255], \"safeZone\": true, \"holds\": \"magicCrossbow\", \"kinds\": [\"confirm\", "
              "\"cancel\"], \"plays\": [\"SOUND_CLICK01\", \"SOUND_CLICK01\"]},\n"
              "        {\"plays\": [\"SOUND_MENU01\"]}\n"
              "      ]\n"
              "    },\n"
              "    {\n"
              "      \"event\": \"sch\xC3\xB6n\",\n"
              "      \"rules\": []\n"
              "    }\n"
              "  ]\n"
              "}\n");
    std::vector<SoundEvent> back;
    std::vector<ItemDataIssue> issues;
    ReadSoundEventsJson(text, "f", back, issues);
    EXPECT_TRUE(issues.empty());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], click);
    EXPECT_EQ(back[1], empty);
    EXPECT_EQ(WriteSoundEventsJson({}), "{\n  \"formatVersion\": 1,\n  \"events\": []\n}\n");
}

}  // namespace
}  // namespace Data::Sounds
