#include "Data/ServerList/ServerListWriter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/ServerList/ServerListReader.h"
#include "Support/TempFolder.h"

namespace {

using namespace Data::ServerList;  // NOLINT(google-build-using-namespace)
using Data::Items::ItemDataIssue;

std::vector<std::string> Lines(const std::vector<ItemDataIssue>& issues)
{
    std::vector<std::string> lines;
    for (const ItemDataIssue& issue : issues)
        lines.push_back(issue.ToString());
    return lines;
}

constexpr const char* kDefaultsText = R"j({
  "formatVersion": 2,
  "vipTypes": [],
  "colors": [],
  "buttonColors": [],
  "names": {
    "pvp": {
      "en": "PvP"
    },
    "nonPvp": {
      "en": "Non-PvP"
    },
    "button": {
      "en": "{name}-{channel} ({vip} {pvp}) {load}"
    },
    "login": {
      "en": "[{name}-{channel} ({vip} {pvp})]"
    },
    "characterInfo": {
      "en": "[{name}-{channel} ({vip} {pvp})]"
    },
    "screenshot": {
      "en": "[{name} / {character}]"
    }
  },
  "load": {
    "bar": {"base": "default", "full": "default", "empty": "default"},
    "full": {
      "text": {"en": "(Full)"},
      "color": "default"
    },
    "overloaded": {
      "text": {"en": "Overloaded"},
      "color": "default"
    }
  },
  "groups": []
}
)j";

class ServerListWriterTest : public testing::Test {
protected:
    vaar::test::TempFolder m_folder{"vaar-serverlist-writer"};
    std::filesystem::path m_path = m_folder.Path() / "Data" / "Local" / "ServerList.json";
};

TEST_F(ServerListWriterTest, NewDataWritesTheBuiltInsAndSavesWithoutIssue)
{
    EXPECT_EQ(WriteServerListJson(ServerListData{}), kDefaultsText);
    std::vector<ItemDataIssue> issues;
    EXPECT_TRUE(SaveServerListFile(m_path, ServerListData{}, issues));
    EXPECT_TRUE(issues.empty()) << testing::PrintToString(Lines(issues));
    EXPECT_EQ(m_folder.Read("Data/Local/ServerList.json"), kDefaultsText);
}

ServerGroup Group(std::int32_t id, std::string name)
{
    ServerGroup group;
    group.id = id;
    group.name = std::move(name);
    return group;
}

struct LayoutCase {
    const char* name;
    void (*make)(ServerListData& data);
    std::vector<std::string> present;  // lines or fragments the text holds
    std::vector<std::string> absent;   // fragments it must not hold
};

class WriteLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(WriteLayoutTest, WritesTheCanonicalForm)
{
    const LayoutCase& c = GetParam();
    ServerListData data;
    c.make(data);
    const std::string text = WriteServerListJson(data);
    for (const std::string& fragment : c.present)
        EXPECT_NE(text.find(fragment), std::string::npos) << "missing: " << fragment << "\n" << text;
    for (const std::string& fragment : c.absent)
        EXPECT_EQ(text.find(fragment), std::string::npos) << "unexpected: " << fragment << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteLayoutTest,
    testing::Values(
        LayoutCase{"StandardChannelsAreLeftOut",
                   [](ServerListData& data) { data.groups.push_back(Group(0, "Main")); },
                   {"    {\n      \"id\": 0,\n      \"name\": \"Main\"\n    }"},
                   {"channels", "description", "testServer"}},
        LayoutCase{"OtherChannelsOnOneLine",
                   [](ServerListData& data) {
                       ServerGroup group = Group(7, "Main");
                       group.description = "Normal";
                       group.testServer = true;
                       group.channels[2].pvp = false;
                       group.channels[9] = ChannelSettings{false, "gold"};
                       group.channels[19].vip = "gold";
                       data.groups.push_back(group);
                   },
                   {"\"description\": \"Normal\",\n      \"testServer\": true,\n",
                    "\"channels\": {\"3\": {\"pvp\": false}, \"10\": {\"vip\": \"gold\", \"pvp\": false}, \"20\": {\"vip\": "
                    "\"gold\"}}\n"},
                   {}},
        LayoutCase{"RulesOnOneLineEach",
                   [](ServerListData& data) {
                       data.buttonColors.push_back(ButtonColorRule{VipMatch::Any, "", std::nullopt, "gray"});
                       data.buttonColors.push_back(ButtonColorRule{VipMatch::ThisVip, "gold", true, "orange"});
                       data.buttonColors.push_back(ButtonColorRule{VipMatch::SomeVip, "", false, "silver"});
                       data.buttonColors.push_back(ButtonColorRule{VipMatch::NoVip, "", std::nullopt, "default"});
                   },
                   {"  \"buttonColors\": [\n    {\"color\": \"gray\"},\n    {\"vip\": \"gold\", \"pvp\": true, \"color\": "
                    "\"orange\"},\n    {\"vip\": true, \"pvp\": false, \"color\": \"silver\"},\n    {\"vip\": false, "
                    "\"color\": \"default\"}\n  ],\n"},
                   {}},
        LayoutCase{"LocalizedNamesOnOneLine",
                   [](ServerListData& data) {
                       VipType gold{"gold", Data::LocalizedString("Gold")};
                       gold.name.Set("de", "Gold");
                       gold.name.Set("ba", "Altyn");
                       data.vipTypes.push_back(gold);
                       data.vipTypes.push_back(VipType{"jade", Data::LocalizedString("Jade")});
                   },
                   {"\"name\": {\"en\": \"Gold\", \"ba\": \"Altyn\", \"de\": \"Gold\"}", "\"name\": {\"en\": \"Jade\"}"},
                   {}},
        LayoutCase{"ColoursWithAndWithoutShades",
                   [](ServerListData& data) {
                       data.colors.push_back(CustomColor{"plain", "", {}});
                       data.colors.push_back(CustomColor{"loadRed", "Red", {{"modern", "#AA0000"}, {"legacy", "#FF5A5A"}}});
                   },
                   {"\"id\": \"plain\",\n      \"name\": \"\",\n      \"shades\": {}\n",
                    "\"shades\": {\"legacy\": \"#FF5A5A\", \"modern\": \"#AA0000\"}"},
                   {"colorFolders"}},
        LayoutCase{"FoldersOnlyWhenThereAreAny",
                   [](ServerListData& data) {
                       data.colors.push_back(CustomColor{"loadRed", "", {}});
                       data.colorFolders.push_back(Data::Colors::ColorFolder{"Reds", {}, {"loadRed", "gray", "gone"}});
                   },
                   {"  \"colorFolders\": [\n    {\"name\": \"Reds\", \"colors\": [\"loadRed\", \"gray\"]}\n  ],\n  "
                    "\"colors\": ["},
                   {"gone"}},
        LayoutCase{"LoadTextStyles",
                   [](ServerListData& data) {
                       data.load.full.bold = true;
                       data.load.overloaded.italic = true;
                       data.load.overloaded.color = "loadRed";
                   },
                   {"\"text\": {\"en\": \"(Full)\"},\n      \"color\": \"default\",\n      \"bold\": true\n",
                    "\"color\": \"loadRed\",\n      \"italic\": true\n"},
                   {}},
        LayoutCase{"BadUtf8IsReplaced",
                   [](ServerListData& data) { data.groups.push_back(Group(0, "Nord\xE9st \xE2\x98\x85")); },
                   {"\"name\": \"Nord\xEF\xBF\xBDst \xE2\x98\x85\""},
                   {"\\u"}}),
    [](const auto& test) { return std::string(test.param.name); });

/// A list that uses every part of the format and reads without issue.
constexpr const char* kFullFile = R"j({
  "formatVersion": 2,
  "vipTypes": [{"id": "gold", "name": {"en": "Gold", "de": "Golden"}}, {"id": "jade", "name": "Jade"}],
  "colorFolders": [{"name": "Warm", "folders": [{"name": "Reds", "colors": ["loadRed"]}], "colors": ["orange"]}],
  "colors": [{"id": "loadRed", "name": "Red", "shades": {"Legacy": "#FF5A5A", "modern": "#aa1010"}}, {"id": "calm"}],
  "buttonColors": [{"vip": "gold", "color": "orange"}, {"pvp": false, "color": "loadRed"}, {"vip": true, "color": "silver"}],
  "names": {"pvp": {"en": "PvP", "de": "Kampf"}, "nonPvp": "Peace", "button": {"en": "{name} {channel} {load}"},
            "screenshot": {"de": "[{name} / {character}]"}},
  "load": {"bar": {"base": "calm", "full": "loadRed", "empty": "gray"},
           "full": {"text": {"en": "(Full)", "ja": "(\u6e80)"}, "color": "loadRed", "bold": true},
           "overloaded": {"text": "Busy", "italic": true}},
  "groups": [{"id": 0, "name": "Main \u2605", "description": "Normal server",
              "channels": {"2": {"vip": "gold"}, "3": {"pvp": false}, "20": {"vip": "jade", "pvp": false}}},
             {"id": 5, "name": "Test", "testServer": true}, {"id": 3276, "name": "Last"}]
})j";

TEST_F(ServerListWriterTest, WritingAndReadingBackGivesTheSameData)
{
    ServerListData data;
    std::vector<ItemDataIssue> issues;
    ASSERT_TRUE(ReadServerListJson(kFullFile, "ServerList.json", data, issues));
    ASSERT_TRUE(issues.empty()) << testing::PrintToString(Lines(issues));

    const std::string text = WriteServerListJson(data);
    ServerListData readBack;
    EXPECT_TRUE(ReadServerListJson(text, "ServerList.json", readBack, issues));
    EXPECT_TRUE(issues.empty()) << testing::PrintToString(Lines(issues)) << text;
    EXPECT_EQ(readBack, data) << text;
    EXPECT_EQ(WriteServerListJson(readBack), text);
}

TEST_F(ServerListWriterTest, ASaveWhoseReadBackIsFatalLeavesTheFileAlone)
{
    m_folder.Write("Data/Local/ServerList.json", "old text");
    ServerListData data;
    data.groups.push_back(Group(0, ""));
    std::vector<ItemDataIssue> issues;
    EXPECT_FALSE(SaveServerListFile(m_path, data, issues));
    EXPECT_EQ(Lines(issues), (std::vector<std::string>{"fatal: " + m_path.generic_string() +
                                                       ": groups[0].name: missing or empty"}));
    EXPECT_EQ(m_folder.Read("Data/Local/ServerList.json"), "old text");
    EXPECT_FALSE(std::filesystem::exists(m_path.string() + ".tmp"));
}

TEST_F(ServerListWriterTest, AFatalIssueAlreadyListedStopsTheSave)
{
    std::vector<ItemDataIssue> issues{
        ItemDataIssue{Data::Items::ItemDataIssueSeverity::Fatal, "other.json", -1, -1, "", "broken"}};
    EXPECT_FALSE(SaveServerListFile(m_path, ServerListData{}, issues));
    EXPECT_EQ(issues.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(m_path));
}

TEST_F(ServerListWriterTest, WarningsOfTheReadBackDoNotStopTheSave)
{
    ServerListData data;
    data.groups.push_back(Group(0, std::string(40, 'N')));
    std::vector<ItemDataIssue> issues;
    EXPECT_TRUE(SaveServerListFile(m_path, data, issues));
    EXPECT_EQ(Lines(issues), (std::vector<std::string>{"warning: " + m_path.generic_string() +
                                                       ": groups[0].name: longer than 32 characters (an emoji counts "
                                                       "as two), cut"}));
    EXPECT_NE(m_folder.Read("Data/Local/ServerList.json").find(std::string(40, 'N')), std::string::npos);
}

TEST_F(ServerListWriterTest, AFailedWriteIsAFatalIssue)
{
    m_folder.Write("blocked", "a file where a folder should be");
    const std::filesystem::path path = m_folder.Path() / "blocked" / "ServerList.json";
    std::vector<ItemDataIssue> issues;
    EXPECT_FALSE(SaveServerListFile(path, ServerListData{}, issues));
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].severity, Data::Items::ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(issues[0].field, "");
    EXPECT_EQ(issues[0].message, "could not be written");
    EXPECT_EQ(m_folder.Read("blocked"), "a file where a folder should be");
}

}  // namespace
