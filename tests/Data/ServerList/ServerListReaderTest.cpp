#include "Data/ServerList/ServerListReader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/TempFolder.h"

namespace {

using namespace Data::ServerList;  // NOLINT(google-build-using-namespace)
using Data::Items::ItemDataIssue;

const std::string kFile = "Data/Local/ServerList.json";
const std::string kNotAListId = "missing, or not letters and digits starting with a lowercase letter";
const std::string kNotAColor =
    "not a theme color (default, gray, orange, silver) or one of the colors; the default color is used";
const std::string kUnknown = "unknown field, ignored";

std::string Fatal(const std::string& field, const std::string& message)
{
    return "fatal|" + field + "|" + message;
}
std::string Error(const std::string& field, const std::string& message)
{
    return "error|" + field + "|" + message;
}
std::string Warning(const std::string& field, const std::string& message)
{
    return "warning|" + field + "|" + message;
}

std::vector<std::string> Describe(const std::vector<ItemDataIssue>& issues)
{
    std::vector<std::string> lines;
    for (const ItemDataIssue& issue : issues)
        lines.push_back(std::string(Data::Items::GetSeverityName(issue.severity)) + "|" + issue.field + "|" +
                        issue.message);
    return lines;
}

/// The file text with "formatVersion" 2 and the given members.
std::string File(const std::string& members)
{
    return R"({"formatVersion": 2, )" + members + "}";
}

const std::string kOneGroup = R"("groups": [{"id": 0, "name": "Main"}])";
const std::string kGold = R"("vipTypes": [{"id": "gold", "name": "Gold"}])";

struct ReadCase {
    const char* name;
    std::string text;
    std::vector<std::string> issues;  // severity|field|message, in order
    bool ok;
    void (*check)(const ServerListData& data);
};

class ReadServerListJsonTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadServerListJsonTest, ReportsAndReads)
{
    const ReadCase& c = GetParam();
    ServerListData data;
    std::vector<ItemDataIssue> issues;
    const bool ok = ReadServerListJson(c.text, kFile, data, issues);
    EXPECT_EQ(Describe(issues), c.issues) << c.text;
    EXPECT_EQ(ok, c.ok) << c.text;
    for (const ItemDataIssue& issue : issues) {
        EXPECT_EQ(issue.file, kFile);
        EXPECT_EQ(issue.group, -1);
        EXPECT_EQ(issue.index, -1);
    }
    if (c.check != nullptr)
        c.check(data);
}

std::string Repeat(char c, std::size_t count)
{
    return std::string(count, c);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadServerListJsonTest,
    testing::Values(
        ReadCase{"VersionOneIsNotRead",
                 R"({"formatVersion": 1, "groups": [{"id": 0, "name": "Main"}]})",
                 {Fatal("formatVersion", "version 1 is not read: since version 2 a channel has a PvP box and a VIP type "
                                         "(docs/server-list.md)")},
                 false,
                 [](const ServerListData& data) { EXPECT_TRUE(data.groups.empty()); }},
        ReadCase{"VersionThreeIsNotSupported",
                 R"({"formatVersion": 3, "groups": []})",
                 {Fatal("formatVersion", "version 3 is not supported (this client reads up to 2)")},
                 false,
                 nullptr},
        ReadCase{"FloatingPointVersion",
                 R"({"formatVersion": 2.0, "groups": []})",
                 {Fatal("formatVersion", "missing or not a whole number")},
                 false,
                 nullptr},
        ReadCase{"NotAnObject", "[2]", {Fatal("", "the file must contain a JSON object")}, false, nullptr},
        ReadCase{"OnlyTheVersion",
                 R"({"formatVersion": 2})",
                 {Fatal("groups", "missing or not a list of server groups")},
                 false,
                 [](const ServerListData& data) { EXPECT_EQ(data, ServerListData{}); }},
        ReadCase{"EmptyGroupList", File(R"("groups": [])"), {}, true,
                 [](const ServerListData& data) { EXPECT_EQ(data, ServerListData{}); }},
        ReadCase{"VipNameOnlyGerman",
                 File(R"("vipTypes": [{"id": "gold", "name": {"de": "Gold"}}], )" + kOneGroup),
                 {Fatal("vipTypes[0].name", "the English name is missing")},
                 false,
                 [](const ServerListData& data) {
                     EXPECT_TRUE(data.vipTypes.empty());
                     EXPECT_EQ(data.groups.size(), 1u);
                 }},
        ReadCase{"VipNameWithABadLanguageCode",
                 File(R"("vipTypes": [{"id": "gold", "name": {"en": "Gold", "d!e": "Gold"}}], )" + kOneGroup),
                 {Fatal("vipTypes[0].name.d!e", R"("d!e" is not a language code (letters, digits and "-" only))")},
                 false,
                 [](const ServerListData& data) { EXPECT_TRUE(data.vipTypes.empty()); }},
        ReadCase{"VipTypeProblems",
                 File(R"j("vipTypes": [5, {"name": "A"}, {"id": "Gold", "name": "B"}, {"id": "gold"},
                     {"id": "gold", "name": "Gold", "rank": 1}, {"id": "gold", "name": "Again"},
                     {"id": "jade", "name": {"en": "Jade", "de": 7}}, {"id": "ruby", "name": 7},
                     {"id": "opal", "name": {"en": "Opal", "de": "Opal-)j" + Repeat('x', 40) + R"j("}}], )j" + kOneGroup),
                 {Fatal("vipTypes[0]", "must be an object"), Fatal("vipTypes[1].id", kNotAListId),
                  Fatal("vipTypes[2].id", kNotAListId), Fatal("vipTypes[3].name", "missing"),
                  Warning("vipTypes[4].rank", kUnknown),
                  Fatal("vipTypes[5].id", "\"gold\" is the id of more than one VIP type"),
                  Fatal("vipTypes[6].name.de", "must be a text"),
                  Fatal("vipTypes[7].name", "must be a text or an object of texts by language"),
                  Warning("vipTypes[8].name.de", "longer than 32 characters (an emoji counts as two), cut")},
                 false,
                 [](const ServerListData& data) {
                     ASSERT_EQ(data.vipTypes.size(), 2u);
                     EXPECT_EQ(data.vipTypes[0].id, "gold");
                     EXPECT_EQ(data.vipTypes[0].name, Data::LocalizedString("Gold"));
                     EXPECT_EQ(data.vipTypes[1].name.GetOwn("de"), "Opal-" + Repeat('x', 27));
                 }},
        ReadCase{"VipTypesNotAList", File(R"("vipTypes": {}, )" + kOneGroup),
                 {Fatal("vipTypes", "must be a list of VIP types")}, false, nullptr},
        ReadCase{"ColorIds",
                 File(R"("colors": [{"id": "gray"}, {"id": "grayish", "name": "Grayish"}, {"id": "Gray"},
                     {"id": "grayish"}, {"id": 4}], )" +
                      kOneGroup),
                 {Fatal("colors[0].id", "\"gray\" is the name of a theme color"), Fatal("colors[2].id", kNotAListId),
                  Fatal("colors[3].id", "\"grayish\" is the id of more than one color"), Fatal("colors[4].id", kNotAListId)},
                 false,
                 [](const ServerListData& data) {
                     ASSERT_EQ(data.colors.size(), 1u);
                     EXPECT_EQ(data.colors[0].id, "grayish");
                     EXPECT_EQ(data.colors[0].name, "Grayish");
                 }},
        ReadCase{"ShadeKeys",
                 File(R"("colors": [{"id": "loadRed", "shades": {"Legacy": "#FF5A5A", "legacy": "#000000",
                     "modern": "red", "dark": 1}}], )" +
                      kOneGroup),
                 {Warning("colors[0].shades.legacy", "the theme has a shade already; the first one is used"),
                  Error("colors[0].shades.modern", "not a color like #FF5A5A; the theme draws its default color"),
                  Error("colors[0].shades.dark", "not a color like #FF5A5A; the theme draws its default color")},
                 false,
                 [](const ServerListData& data) {
                     ASSERT_EQ(data.colors.size(), 1u);
                     EXPECT_EQ(data.colors[0].shades, (std::map<std::string, std::string>{{"legacy", "#FF5A5A"}}));
                 }},
        ReadCase{"ColorProblems",
                 File(R"("colors": [3, {"id": "a", "name": 5}, {"id": "b", "shades": []}, {"id": "c", "hue": 1}], )" +
                      kOneGroup),
                 {Fatal("colors[0]", "must be an object"), Fatal("colors[1].name", "must be a text"),
                  Fatal("colors[2].shades", R"(must be an object of shades by theme, e.g. {"legacy": "#FF5A5A"})"),
                  Warning("colors[3].hue", kUnknown)},
                 false,
                 [](const ServerListData& data) {
                     ASSERT_EQ(data.colors.size(), 1u);
                     EXPECT_EQ(data.colors[0].id, "c");
                 }},
        ReadCase{"ColorsNotAList", File(R"("colors": "red", )" + kOneGroup), {Fatal("colors", "must be a list of colors")},
                 false, nullptr},
        ReadCase{"ColorFoldersKeepKnownNames",
                 File(R"("colors": [{"id": "loadRed"}], "colorFolders": [{"name": "Reds",
                     "colors": ["loadRed", "gray", "server-load-full", "nothing"]}], )" +
                      kOneGroup),
                 {Warning("colorFolders[0].colors[3]", "\"nothing\" is not a color of the file; left out")},
                 true,
                 [](const ServerListData& data) {
                     ASSERT_EQ(data.colorFolders.size(), 1u);
                     EXPECT_EQ(data.colorFolders[0].colors,
                               (std::vector<std::string>{"loadRed", "gray", "server-load-full"}));
                 }},
        ReadCase{"SameRuleTwice",
                 File(R"("buttonColors": [{"pvp": false, "color": "gray"}, {"color": "orange", "pvp": false}], )" + kOneGroup),
                 {Error("buttonColors[1]", "fits the same channels as an earlier rule; it is not used")},
                 false,
                 [](const ServerListData& data) {
                     ASSERT_EQ(data.buttonColors.size(), 1u);
                     EXPECT_EQ(data.buttonColors[0].color, "gray");
                     EXPECT_EQ(data.buttonColors[0].pvp, false);
                 }},
        ReadCase{"RuleWithoutColor",
                 File(kGold + R"(, "buttonColors": [{"vip": "gold"}], )" + kOneGroup),
                 {Warning("buttonColors[0].color", kNotAColor)},
                 true,
                 [](const ServerListData& data) {
                     ASSERT_EQ(data.buttonColors.size(), 1u);
                     EXPECT_EQ(data.buttonColors[0].vipMatch, VipMatch::ThisVip);
                     EXPECT_EQ(data.buttonColors[0].vipId, "gold");
                     EXPECT_EQ(data.buttonColors[0].color, "default");
                 }},
        ReadCase{"RuleWithAnUnknownColor",
                 File(R"("buttonColors": [{"color": "purple"}], )" + kOneGroup),
                 {Warning("buttonColors[0].color", kNotAColor)},
                 false,
                 [](const ServerListData& data) {
                     ASSERT_EQ(data.buttonColors.size(), 1u);
                     EXPECT_EQ(data.buttonColors[0].color, "default");
                 }},
        ReadCase{"RuleProblems",
                 File(kGold + R"(, "buttonColors": [1, {"vip": "jade", "color": "gray", "x": 1}, {"vip": 3},
                     {"pvp": "no"}, {"vip": true, "color": "gray", "x": 1},
                     {"vip": false, "pvp": true, "color": "silver"}], )" +
                      kOneGroup),
                 {Error("buttonColors[0]", "must be an object; the rule is not used"),
                  Error("buttonColors[1].vip", "\"jade\" is not the id of a VIP type; the rule is not used"),
                  Error("buttonColors[2].vip", "must be the id of a VIP type, true or false; the rule is not used"),
                  Error("buttonColors[3].pvp", "must be true or false; the rule is not used"),
                  Warning("buttonColors[4].x", kUnknown)},
                 false,
                 [](const ServerListData& data) {
                     ASSERT_EQ(data.buttonColors.size(), 2u);
                     EXPECT_EQ(data.buttonColors[0].vipMatch, VipMatch::SomeVip);
                     EXPECT_EQ(data.buttonColors[1].vipMatch, VipMatch::NoVip);
                     EXPECT_EQ(data.buttonColors[1].pvp, true);
                     EXPECT_EQ(data.buttonColors[1].color, "silver");
                 }},
        ReadCase{"RulesNotAList", File(R"("buttonColors": {}, )" + kOneGroup),
                 {Fatal("buttonColors", "must be a list of button color rules")}, false, nullptr},
        ReadCase{"TextForms",
                 File(R"("names": {"pvp": "Fight", "nonPvp": {"en": "Calm"}, "button": {"de": "{name}"}}, )" + kOneGroup),
                 {},
                 true,
                 [](const ServerListData& data) {
                     EXPECT_EQ(data.names.pvp, Data::LocalizedString("Fight"));
                     EXPECT_EQ(data.names.nonPvp, Data::LocalizedString("Calm"));
                     EXPECT_EQ(data.names.templates[0].text, "{name}-{channel} ({vip} {pvp}) {load}");
                     EXPECT_EQ(data.names.templates[0].GetOwn("de"), "{name}");
                 }},
        ReadCase{"NamesProblems",
                 File(R"("names": {"pvp": 3, "nonPvp": {"de": 1}, "login": "[{name}] {load}",
                     "screenshot": {"en": "{x", "de": "[{name}]"}, "title": "x"}, )" +
                      kOneGroup),
                 {Fatal("names.pvp", "must be a text or an object of texts by language"),
                  Fatal("names.nonPvp.de", "must be a text"),
                  Error("names.login.en", "{load} is not a placeholder of the login template, which has {name}, "
                                          "{channel}, {vip}, {pvp}; it is shown as written"),
                  Error("names.screenshot.en", "has a \"{\" without its \"}\""), Warning("names.title", kUnknown)},
                 false,
                 [](const ServerListData& data) {
                     EXPECT_EQ(data.names.pvp, Data::LocalizedString("PvP"));
                     EXPECT_EQ(data.names.nonPvp, Data::LocalizedString("Non-PvP"));
                     EXPECT_EQ(data.names.templates[1], Data::LocalizedString("[{name}] {load}"));
                     EXPECT_EQ(data.names.templates[3].GetOwn("de"), "[{name}]");
                 }},
        ReadCase{"NamesNotAnObject", File(R"("names": [], )" + kOneGroup),
                 {Fatal("names", "must be an object of texts by name")}, false, nullptr},
        ReadCase{"LoadProblems",
                 File(R"j("colors": [{"id": "loadRed"}], "load": {"bar": {"base": "purple", "full": "loadRed", "tint": 1},
                     "full": {"text": {"de": "(Voll)"}, "color": "orange", "bold": true, "size": 3},
                     "overloaded": {"italic": "yes", "color": 3}, "speed": 1}, )j" +
                      kOneGroup),
                 {Warning("load.bar.base", kNotAColor), Warning("load.bar.tint", kUnknown),
                  Warning("load.full.size", kUnknown), Warning("load.overloaded.color", kNotAColor),
                  Fatal("load.overloaded.italic", "must be true or false"), Warning("load.speed", kUnknown)},
                 false,
                 [](const ServerListData& data) {
                     EXPECT_EQ(data.load.bar.base, "default");
                     EXPECT_EQ(data.load.bar.full, "loadRed");
                     EXPECT_EQ(data.load.full.text.text, "(Full)");
                     EXPECT_EQ(data.load.full.text.GetOwn("de"), "(Voll)");
                     EXPECT_EQ(data.load.full.color, "orange");
                     EXPECT_TRUE(data.load.full.bold);
                     EXPECT_EQ(data.load.overloaded, GetDefaultLoadSettings().overloaded);
                 }},
        ReadCase{"LoadPartsNotObjects",
                 File(R"("load": {"bar": 1, "full": "x"}, )" + kOneGroup),
                 {Fatal("load.bar", R"(must be an object of colors, e.g. {"base": "default", "full": "loadRed"})"),
                  Fatal("load.full",
                        R"j(must be an object, e.g. {"text": {"en": "(Full)"}, "color": "loadRed", "bold": true})j")},
                 false,
                 [](const ServerListData& data) { EXPECT_EQ(data.load, GetDefaultLoadSettings()); }},
        ReadCase{"LoadNotAnObject", File(R"("load": 1, )" + kOneGroup),
                 {Fatal("load", R"(must be an object with "bar", "full" and "overloaded")")}, false, nullptr},
        ReadCase{"LongGroupNameIsCut",
                 File(R"("groups": [{"id": 0, "name": ")" + Repeat('N', 40) + R"("}])"),
                 {Warning("groups[0].name", "longer than 32 characters (an emoji counts as two), cut")},
                 true,
                 [](const ServerListData& data) {
                     ASSERT_EQ(data.groups.size(), 1u);
                     EXPECT_EQ(data.groups[0].name, Repeat('N', 32));
                 }},
        ReadCase{"ChannelNumbers",
                 File(R"("groups": [{"id": 0, "name": "A", "channels": {"0": {}}},
                     {"id": 1, "name": "B", "channels": {"21": {}}}, {"id": 2, "name": "C", "channels": {"-1": {}}},
                     {"id": 3, "name": "D", "channels": {"1a": {}}},
                     {"id": 4, "name": "E", "channels": {"02": {"pvp": false}, "99999999999": {}}},
                     {"id": 5, "name": "F", "channels": {"7": {"pvp": false}, "07": {"pvp": true}}}])"),
                 {Fatal("groups[0].channels.0", "a channel number is 1 to 20"),
                  Fatal("groups[1].channels.21", "a channel number is 1 to 20"),
                  Fatal("groups[2].channels.-1", "a channel number is 1 to 20"),
                  Fatal("groups[3].channels.1a", "a channel number is 1 to 20"),
                  Fatal("groups[4].channels.99999999999", "a channel number is 1 to 20")},
                 false,
                 [](const ServerListData& data) {
                     ASSERT_EQ(data.groups.size(), 1u);
                     EXPECT_EQ(data.groups[0].id, 5);
                     EXPECT_TRUE(data.groups[0].channels[6].pvp);  // the later naming wins
                 }},
        ReadCase{"ChannelOfAnUndefinedVipType",
                 File(kGold + R"(, "groups": [{"id": 0, "name": "A", "channels": {"2": {"vip": "silver"}, "3": {"vip": "gold"}}}])"),
                 {Error("groups[0].channels.2.vip", "\"silver\" is not the id of a VIP type; the channel has none")},
                 false,
                 [](const ServerListData& data) {
                     ASSERT_EQ(data.groups.size(), 1u);
                     EXPECT_EQ(data.groups[0].channels[1], ChannelSettings{});
                     EXPECT_EQ(data.groups[0].channels[2].vip, "gold");
                 }},
        ReadCase{"TwoTestServers",
                 File(R"("groups": [{"id": 4, "name": "A", "testServer": true}, {"id": 1, "name": "B"},
                     {"id": 5, "name": "C", "testServer": true}])"),
                 {Warning("testServer", "group 5 is not shown: only the first test server group is, which is group 4")},
                 true,
                 [](const ServerListData& data) {
                     ASSERT_EQ(data.groups.size(), 3u);
                     EXPECT_TRUE(data.groups[2].testServer);
                 }},
        ReadCase{"GroupIdRange",
                 File(R"("groups": [{"id": 3276, "name": "A"}, {"id": 3277, "name": "B"}])"),
                 {Fatal("groups[1].id", "missing or not a whole number from 0 to 3276")},
                 false,
                 [](const ServerListData& data) {
                     ASSERT_EQ(data.groups.size(), 1u);
                     EXPECT_EQ(data.groups[0].id, 3276);
                 }},
        ReadCase{"MemberNamesAreExact",
                 File(R"("groups": [{"ID": 3, "name": "A"}])"),
                 {Fatal("groups[0].id", "missing or not a whole number from 0 to 3276"), Warning("groups[0].ID", kUnknown)},
                 false,
                 [](const ServerListData& data) { EXPECT_TRUE(data.groups.empty()); }},
        ReadCase{"GroupProblems",
                 File(R"("groups": ["x", {"id": 1, "name": ""}, {"id": 2}, {"id": 3, "name": 7},
                     {"id": 4, "name": "D", "description": 1, "testServer": "yes"},
                     {"id": 5, "name": "E", "channels": []}, {"id": 6, "name": "F", "channels": {"3": 1}},
                     {"id": 7, "name": "G", "channels": {"3": {"pvp": 1, "vip": 2, "z": 0}}},
                     {"id": 8, "name": "H", "description": "Fine"}, {"id": 8, "name": "I"}, {"id": -1, "name": "J"},
                     {"id": 9.0, "name": "K"}])"),
                 {Fatal("groups[0]", "must be an object"), Fatal("groups[1].name", "missing or empty"),
                  Fatal("groups[2].name", "missing or empty"), Fatal("groups[3].name", "must be a text"),
                  Fatal("groups[4].description", "must be a text"), Fatal("groups[4].testServer", "must be true or false"),
                  Fatal("groups[5].channels", "must be an object of channels by number"),
                  Fatal("groups[6].channels.3", R"(must be an object with "pvp" and "vip", e.g. {"vip": "gold", "pvp": false})"),
                  Fatal("groups[7].channels.3.pvp", "must be true or false"),
                  Fatal("groups[7].channels.3.vip", "must be the id of a VIP type"), Warning("groups[7].channels.3.z", kUnknown),
                  Fatal("groups[9].id", "group 8 is in the list more than once"),
                  Fatal("groups[10].id", "missing or not a whole number from 0 to 3276"),
                  Fatal("groups[11].id", "missing or not a whole number from 0 to 3276")},
                 false,
                 [](const ServerListData& data) {
                     ASSERT_EQ(data.groups.size(), 1u);
                     EXPECT_EQ(data.groups[0].name, "H");
                     EXPECT_EQ(data.groups[0].description, "Fine");
                 }},
        ReadCase{"GroupsNotAList", File(R"("groups": {})"), {Fatal("groups", "missing or not a list of server groups")},
                 false, nullptr},
        ReadCase{"UnknownMembersOnlyWarn",
                 File(R"("comment": "x", "load": {"bar": {"x": 1}}, "groups": [{"id": 0, "name": "A", "extra": 1,
                     "channels": {"1": {"pvp": false, "note": 1}}}])"),
                 {Warning("comment", kUnknown), Warning("load.bar.x", kUnknown), Warning("groups[0].channels.1.note", kUnknown),
                  Warning("groups[0].extra", kUnknown)},
                 true,
                 [](const ServerListData& data) {
                     ASSERT_EQ(data.groups.size(), 1u);
                     EXPECT_FALSE(data.groups[0].channels[0].pvp);
                     EXPECT_EQ(data.load, GetDefaultLoadSettings());
                 }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ReadServerListJsonTest, InvalidJsonIsOneFatalIssue)
{
    ServerListData data;
    std::vector<ItemDataIssue> issues;
    EXPECT_FALSE(ReadServerListJson(R"({"formatVersion": 2, "groups": [)", kFile, data, issues));
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].severity, Data::Items::ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(issues[0].field, "");
    EXPECT_EQ(issues[0].message.rfind("invalid JSON: ", 0), 0u) << issues[0].message;
}

/// The complete small file of the format's description.
constexpr const char* kExampleFile = R"j({
  "formatVersion": 2,
  "vipTypes": [{"id": "gold", "name": {"en": "Gold", "de": "Gold"}}],
  "colors": [{"id": "loadRed", "name": "Red", "shades": {"legacy": "#FF5A5A"}}],
  "buttonColors": [{"vip": "gold", "color": "orange"}, {"pvp": false, "color": "loadRed"}],
  "names": {"pvp": {"en": "PvP"}, "button": {"en": "{name}-{channel} ({vip} {pvp}) {load}"}},
  "load": {"bar": {"base": "default", "full": "loadRed", "empty": "default"},
           "full": {"text": {"en": "(Full)"}, "color": "loadRed", "bold": true}},
  "groups": [{"id": 0, "name": "Main", "description": "Normal server", "channels": {"2": {"vip": "gold"}, "3": {"pvp": false}}},
             {"id": 5, "name": "Test", "testServer": true}]
})j";

TEST(ReadServerListJsonTest, ReadsTheExampleFileWithoutIssue)
{
    ServerListData data;
    std::vector<ItemDataIssue> issues;
    EXPECT_TRUE(ReadServerListJson(kExampleFile, kFile, data, issues));
    EXPECT_TRUE(issues.empty()) << testing::PrintToString(Describe(issues));
    ASSERT_EQ(data.groups.size(), 2u);
    const ServerGroup& main = data.groups[0];
    EXPECT_EQ(main.channels[1], (ChannelSettings{true, "gold"}));
    EXPECT_EQ(main.channels[2], (ChannelSettings{false, ""}));
    int standard = 0;
    for (const ChannelSettings& channel : main.channels)
        standard += channel == ChannelSettings{} ? 1 : 0;
    EXPECT_EQ(standard, 18);
    EXPECT_TRUE(data.groups[1].testServer);
    for (const ChannelSettings& channel : data.groups[1].channels)
        EXPECT_EQ(channel, ChannelSettings{});
    EXPECT_EQ(data.vipTypes[0].name.GetOwn("de"), "Gold");
    EXPECT_EQ(data.colors[0].shades.at("legacy"), "#FF5A5A");
    EXPECT_EQ(data.load.full.color, "loadRed");
    EXPECT_EQ(data.load.overloaded, GetDefaultLoadSettings().overloaded);
}

class LoadServerListFileTest : public testing::Test {
protected:
    vaar::test::TempFolder m_folder{"vaar-serverlist"};
};

TEST_F(LoadServerListFileTest, AMissingFileIsOneFatalIssueWithoutLocaleChecks)
{
    const char* const locales[] = {"en"};
    const ServerListFile file = LoadServerListFile(m_folder.Path() / "ServerList.json", locales);
    EXPECT_FALSE(file.ok);
    ASSERT_EQ(file.issues.size(), 1u);
    EXPECT_EQ(file.issues[0].severity, Data::Items::ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(file.issues[0].field, "");
    EXPECT_EQ(file.issues[0].message, "could not be read");
    EXPECT_EQ(file.issues[0].file, (m_folder.Path() / "ServerList.json").generic_string());
    EXPECT_EQ(file.data, ServerListData{});
}

TEST_F(LoadServerListFileTest, ChecksLanguagesOfWhateverWasRead)
{
    m_folder.Write("ServerList.json", std::string("\xEF\xBB\xBF") +
                                          R"({"formatVersion": 2, "vipTypes": [{"id": "gold", "name": {"en": "Gold", "xx": "Or"}}]})");
    const char* const locales[] = {"en", "de"};
    const ServerListFile file = LoadServerListFile(m_folder.Path() / "ServerList.json", locales);
    EXPECT_FALSE(file.ok);
    EXPECT_EQ(Describe(file.issues),
              (std::vector<std::string>{Fatal("groups", "missing or not a list of server groups"),
                                        Warning("vipTypes[0].name.xx", "the game has no language \"xx\"; the text is not used")}));
    ASSERT_EQ(file.data.vipTypes.size(), 1u);
}

}  // namespace
