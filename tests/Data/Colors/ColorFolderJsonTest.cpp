#include "Data/Colors/ColorFolderJson.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Data/Json/JsonLayout.h"

namespace {

using namespace Data::Colors;  // NOLINT(google-build-using-namespace)
using Data::Items::ItemDataIssue;
using Document = nlohmann::ordered_json;

const EntryTest KnownColors = [](std::string_view name) {
    static const std::set<std::string, std::less<>> colors{"red", "blue", "pink", "navy", "teal"};
    return colors.contains(name);
};

std::vector<std::string> Lines(const std::vector<ItemDataIssue>& issues)
{
    std::vector<std::string> lines;
    for (const ItemDataIssue& issue : issues)
        lines.push_back(issue.ToString());
    return lines;
}

TEST(ColorFolderJsonTest, AMissingMemberIsAnEmptyTreeAndAnObjectIsRefused)
{
    std::vector<ItemDataIssue> issues;
    EXPECT_TRUE(ReadColorFolders(Document::parse(R"({"colors": {}})"), "g.json", KnownColors, issues, ColorFolderKeys).empty());
    EXPECT_TRUE(issues.empty());
    EXPECT_TRUE(ReadColorFolders(Document::parse(R"({"colorFolders": {}})"), "g.json", KnownColors, issues, ColorFolderKeys)
                    .empty());
    EXPECT_EQ(Lines(issues), std::vector<std::string>{"warning: g.json: colorFolders: must be a list of folders; left out"});
}

TEST(ColorFolderJsonTest, ReadingLeavesOutWhatIsBadAndKeepsTheRest)
{
    const Document root = Document::parse(R"({"lookFolders": [
        {"name": "Reds", "folders": [{"name": "Light", "looks": ["pink", "red"]}], "looks": ["red", "navy", 3, "black"]},
        {"name": "Reds", "looks": ["blue"]},
        {"name": " Reds"},
        "loose",
        {"name": "Blues", "color": ["blue"], "looks": "blue"},
        {"name": "Greens", "folders": {}, "looks": ["teal"]}
    ]})");
    std::vector<ItemDataIssue> issues;
    const std::vector<ColorFolder> tree = ReadColorFolders(root, "Look.json", KnownColors, issues, LookFolderKeys);
    ASSERT_EQ(tree.size(), 3u);
    EXPECT_EQ(tree[0].name, "Reds");
    EXPECT_EQ(tree[0].colors, (std::vector<std::string>{"navy"}));
    EXPECT_EQ(tree[0].folders[0].colors, (std::vector<std::string>{"pink", "red"}));
    EXPECT_EQ(tree[1].name, "Blues");
    EXPECT_TRUE(tree[1].colors.empty());
    EXPECT_EQ(tree[2].colors, (std::vector<std::string>{"teal"}));
    const std::string badName = "must be a name of 1 to 32 characters, without a space at either end or a control "
                                "character; the folder is left out";
    EXPECT_EQ(Lines(issues),
              (std::vector<std::string>{
                  "warning: Look.json: lookFolders[0].looks[0]: \"red\" is in a folder already; left out",
                  "warning: Look.json: lookFolders[0].looks[2]: must be a look's name; left out",
                  "warning: Look.json: lookFolders[0].looks[3]: \"black\" is not a look of the file; left out",
                  "warning: Look.json: lookFolders[1].name: another folder here has the name \"Reds\"; left out",
                  "warning: Look.json: lookFolders[2].name: " + badName,
                  "warning: Look.json: lookFolders[3]: must be a folder; left out",
                  "warning: Look.json: lookFolders[4].color: unknown field, ignored",
                  "warning: Look.json: lookFolders[4].looks: must be a list of look names; left out",
                  "warning: Look.json: lookFolders[5].folders: must be a list of folders; left out"}));
}

// Nine nested levels, each holding one colour of its own.
Document NineLevels()
{
    Document folder = {{"name", "L9"}, {"colors", {"navy"}}};
    for (int level = 8; level >= 1; --level)
        folder = Document{{"name", "L" + std::to_string(level)}, {"folders", Document::array({folder})}};
    Document root = Document::object();
    root["colorFolders"] = Document::array({folder});
    return root;
}

TEST(ColorFolderJsonTest, LevelEightIsKeptAndDeeperFoldersAreLeftOut)
{
    std::vector<ItemDataIssue> issues;
    const std::vector<ColorFolder> tree = ReadColorFolders(NineLevels(), "g.json", KnownColors, issues, ColorFolderKeys);
    const ColorFolder* folder = &tree[0];
    for (int level = 2; level <= 8; ++level) {
        ASSERT_EQ(folder->folders.size(), 1u) << level;
        folder = &folder->folders[0];
    }
    EXPECT_EQ(folder->name, "L8");
    EXPECT_TRUE(folder->folders.empty());
    ASSERT_EQ(issues.size(), 1u);
    std::string field = "colorFolders[0]";
    for (int level = 2; level <= 9; ++level)
        field += ".folders[0]";
    EXPECT_EQ(issues[0].field, field);
    EXPECT_EQ(issues[0].message, "is deeper than 8 folders; left out");
}

TEST(ColorFolderJsonTest, WritingDropsNamesThatFailTheKeepTest)
{
    const std::vector<ColorFolder> tree = {ColorFolder{"Reds", {ColorFolder{"Light", {}, {"pink"}}}, {"red", "gone"}},
                                           ColorFolder{"Empty", {}, {}}, ColorFolder{"Gone", {}, {"gone"}}};
    const EntryTest keep = [](std::string_view name) { return name != "gone"; };
    const Document written = WriteColorFolders(tree, keep, ColorFolderKeys);
    EXPECT_EQ(written.dump(),
              R"([{"name":"Reds","folders":[{"name":"Light","colors":["pink"]}],"colors":["red"]},)"
              R"({"name":"Empty"},{"name":"Gone"}])");
}

TEST(ColorFolderJsonTest, AWrittenTreeReadsBackTheSame)
{
    const std::vector<ColorFolder> tree = {
        ColorFolder{"Reds", {ColorFolder{"Light", {}, {"pink"}}}, {"red"}}, ColorFolder{"Blues", {}, {"blue", "navy"}}};
    Document root = Document::object();
    root["formatVersion"] = 1;
    root["colorFolders"] = WriteColorFolders(tree, KnownColors, ColorFolderKeys);
    const std::string text = PutColorFoldersOnLines(Data::Items::Json::PrintDocument(root), ColorFolderKeys);
    EXPECT_EQ(text,
              "{\n"
              "  \"formatVersion\": 1,\n"
              "  \"colorFolders\": [\n"
              "    {\"name\": \"Reds\", \"folders\": [{\"name\": \"Light\", \"colors\": [\"pink\"]}], \"colors\": [\"red\"]},\n"
              "    {\"name\": \"Blues\", \"colors\": [\"blue\", \"navy\"]}\n"
              "  ]\n"
              "}");
    std::vector<ItemDataIssue> issues;
    const std::vector<ColorFolder> read =
        ReadColorFolders(Document::parse(text), "g.json", KnownColors, issues, ColorFolderKeys);
    EXPECT_TRUE(issues.empty());
    EXPECT_EQ(WriteColorFolders(read, KnownColors, ColorFolderKeys), root["colorFolders"]);
}

}  // namespace
