#include "Data/Items/Models/ItemModelFiles.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

constexpr auto Fatal = ItemDataIssueSeverity::Fatal;
constexpr auto Warning = ItemDataIssueSeverity::Warning;

struct GroupRead {
    std::vector<ItemModelDefinition> definitions;
    std::vector<ItemDataIssue> issues;
};

GroupRead ReadGroup(const std::string& text)
{
    GroupRead read;
    ReadItemModelGroupJson(text, "Group03_Spear.json", read.definitions, read.issues);
    return read;
}

GroupRead ReadModels(const std::string& models)
{
    return ReadGroup(R"({"formatVersion": 1, "group": 3, "models": [)" + models + "]}");
}

void ExpectIssue(const ItemDataIssue& issue, ItemDataIssueSeverity severity, int group, int number,
                 const std::string& field, const std::string& message)
{
    EXPECT_EQ(issue.severity, severity) << issue.ToString();
    EXPECT_EQ(issue.group, group) << issue.ToString();
    EXPECT_EQ(issue.index, number) << issue.ToString();
    EXPECT_EQ(issue.field, field) << issue.ToString();
    EXPECT_EQ(issue.message, message) << issue.ToString();
}

struct HeadCase {
    const char* name;
    const char* text;
    int group;
    const char* field;
    const char* message;
};

class ItemModelHeadTest : public ::testing::TestWithParam<HeadCase> {};

TEST_P(ItemModelHeadTest, BadHeadDropsTheFile)
{
    const HeadCase& c = GetParam();
    const GroupRead read = ReadGroup(c.text);
    EXPECT_TRUE(read.definitions.empty());
    ASSERT_EQ(read.issues.size(), 1U) << c.text;
    ExpectIssue(read.issues[0], Fatal, c.group, -1, c.field, c.message);
    EXPECT_EQ(read.issues[0].file, "Group03_Spear.json");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemModelHeadTest,
    ::testing::Values(
        HeadCase{"Version2", R"({"formatVersion": 2, "group": 3, "models": []})", -1, "formatVersion",
                 "version 2 is not supported (this client reads up to 1)"},
        HeadCase{"Version0", R"({"formatVersion": 0, "group": 3, "models": []})", -1, "formatVersion",
                 "version 0 is not supported (this client reads up to 1)"},
        HeadCase{"VersionFloat", R"({"formatVersion": 1.0, "group": 3, "models": []})", -1, "formatVersion",
                 "missing or not a whole number"},
        HeadCase{"Group16", R"({"formatVersion": 1, "group": 16, "models": []})", -1, "group",
                 "must be between 0 and 15"},
        HeadCase{"NoGroup", R"({"formatVersion": 1, "models": []})", -1, "group", "missing or not a whole number"},
        HeadCase{"NoModels", R"({"formatVersion": 1, "group": 3})", 3, "models", "missing or not a list"},
        HeadCase{"ModelsObject", R"({"formatVersion": 1, "group": 3, "models": {}})", 3, "models",
                 "missing or not a list"},
        HeadCase{"NotObject", R"([1, 2])", -1, "", "the file must contain a JSON object"}),
    [](const ::testing::TestParamInfo<HeadCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ItemModelReaderTest, MalformedJsonIsOneFatalIssue)
{
    const GroupRead read = ReadGroup(R"({"formatVersion": 1, "group": 3, "models": [)");
    ASSERT_EQ(read.issues.size(), 1U);
    EXPECT_EQ(read.issues[0].severity, Fatal);
    EXPECT_TRUE(read.issues[0].message.starts_with("invalid JSON: ")) << read.issues[0].message;
}

TEST(ItemModelReaderTest, ReadsEveryFieldOfAGoodEntry)
{
    const GroupRead read = ReadGroup(
        "\xEF\xBB\xBF"
        R"({"formatVersion": 1, "group": 3, "extra": true, "models": [
        {"number": 17, "file": "Item/Bow17.BMD", "textureFolders": ["Item", "Item/Texture", "Item"],
         "noneBlendMeshes": [2, 0], "meshNames": {"0": "Grip", "07": "String"},
         "inventory": {"scale": 0.004}, "cloth": true, "glow": {"color": "red"}, "material": {"specular": 0.5},
         "renderStyle": "frost", "renderStyleValues": {"color": [1, 0, 0], "speed": 2.5, "label": "a b"},
         "itemEffect": "sparks", "itemEffectValues": {"rate": 3}}]})");
    ASSERT_TRUE(read.issues.empty()) << read.issues.front().ToString();
    ASSERT_EQ(read.definitions.size(), 1U);
    const ItemModelDefinition& d = read.definitions[0];
    EXPECT_EQ(d.group, 3);
    EXPECT_EQ(d.number, 17);
    EXPECT_EQ(d.file, "Item/Bow17.BMD");
    EXPECT_EQ(d.textureFolders, (std::vector<std::string>{"Item", "Item/Texture", "Item"}));
    EXPECT_EQ(d.noneBlendMeshes, (std::vector<std::int32_t>{2, 0}));
    EXPECT_EQ(d.meshNames, (std::map<std::int32_t, std::string>{{0, "Grip"}, {7, "String"}}));
    EXPECT_EQ(d.inventory.scale, 0.004);
    EXPECT_TRUE(d.cloth);
    EXPECT_EQ(d.glow.color, "red");
    EXPECT_EQ(d.material.specular, 0.5);
    EXPECT_EQ(d.renderStyle, "frost");
    EXPECT_EQ(d.renderStyleValues,
              (std::map<std::string, std::string>{{"color", "[1,0,0]"}, {"label", "\"a b\""}, {"speed", "2.5"}}));
    EXPECT_EQ(d.itemEffect, "sparks");
    EXPECT_EQ(d.itemEffectValues, (std::map<std::string, std::string>{{"rate", "3"}}));
}

struct EntryCase {
    const char* name;
    const char* entry;
    bool kept;
    int number;  // the issue's item number
    const char* field;
    const char* message;
};

class ItemModelEntryTest : public ::testing::TestWithParam<EntryCase> {};

// Each entry stands between two good ones, which must load whatever it does.
TEST_P(ItemModelEntryTest, ReportsOneIssueAndKeepsTheNeighbours)
{
    const EntryCase& c = GetParam();
    const GroupRead read = ReadModels(std::string(R"({"number": 1, "file": "a.bmd"}, )") + c.entry +
                                      R"(, {"number": 2, "file": "b.bmd"})");
    ASSERT_EQ(read.issues.size(), 1U) << c.entry;
    const ItemDataIssueSeverity severity = c.kept ? Warning : Fatal;
    ExpectIssue(read.issues[0], severity, 3, c.number, c.field, c.message);
    ASSERT_EQ(read.definitions.size(), c.kept ? 3U : 2U);
    EXPECT_EQ(read.definitions.front().number, 1);
    EXPECT_EQ(read.definitions.back().number, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemModelEntryTest,
    ::testing::Values(
        EntryCase{"NotObject", "5", false, -1, "", "a model must be an object"},
        EntryCase{"Number512", R"({"number": 512, "file": "Item/Sword01.bmd"})", false, -1, "number",
                  "must be between 0 and 511"},
        EntryCase{"NumberNegative", R"({"number": -1, "file": "Item/Sword01.bmd"})", false, -1, "number",
                  "must be between 0 and 511"},
        EntryCase{"NumberFloat", R"({"number": 2.0, "file": "Item/Sword01.bmd"})", false, -1, "number",
                  "missing or not a whole number"},
        EntryCase{"ModelAndFile", R"({"number": 4, "model": "Shaft1", "file": "Item/Sword01.bmd"})", false, 4,
                  "file", "is the shared model's; leave it out with \"model\""},
        EntryCase{"NoFile", R"({"number": 4, "fiel": "x", "glow": 3})", false, 4, "file", "missing or not a text"},
        EntryCase{"EmptyFile", R"({"number": 4, "file": ""})", false, 4, "file", "missing or not a text"},
        EntryCase{"Backslash", R"({"number": 4, "file": "Item\\Sword01.bmd"})", false, 4, "file",
                  "must use / between folders"},
        EntryCase{"Absolute", R"({"number": 4, "file": "/Item/Sword01.bmd"})", false, 4, "file",
                  "must be a relative path"},
        EntryCase{"Drive", R"({"number": 4, "file": "C:Item/Sword01.bmd"})", false, 4, "file",
                  "must be a relative path"},
        EntryCase{"EmptyFolder", R"({"number": 4, "file": "Item//Sword01.bmd"})", false, 4, "file",
                  "must not have empty folder names or end with /"},
        EntryCase{"Climbs", R"({"number": 4, "file": "../Sword01.bmd"})", false, 4, "file",
                  "must not contain \"..\""},
        EntryCase{"NotBmd", R"({"number": 4, "file": "Item/Sword01.obj"})", false, 4, "file",
                  "must name a .bmd file"},
        EntryCase{"FolderEndsWithSlash", R"({"number": 4, "file": "a.bmd", "textureFolders": ["Item/Texture/"]})",
                  false, 4, "textureFolders", "\"Item/Texture/\" must not have empty folder names or end with /"},
        EntryCase{"FolderBackslash", R"({"number": 4, "file": "a.bmd", "textureFolders": ["Item\\Texture"]})",
                  false, 4, "textureFolders", "\"Item\\Texture\" must use / between folders"},
        EntryCase{"FolderEmpty", R"({"number": 4, "file": "a.bmd", "textureFolders": [""]})", false, 4,
                  "textureFolders", "\"\" is not a folder name"},
        EntryCase{"FolderNumber", R"({"number": 4, "file": "a.bmd", "textureFolders": [3]})", false, 4,
                  "textureFolders", "3 is not a folder name"},
        EntryCase{"FoldersNotList", R"({"number": 4, "file": "a.bmd", "textureFolders": "Item"})", false, 4,
                  "textureFolders", "must be a list of folder names"},
        EntryCase{"MeshNegative", R"({"number": 4, "file": "a.bmd", "noneBlendMeshes": [2, -1]})", false, 4,
                  "noneBlendMeshes", "-1 is not a mesh index"},
        EntryCase{"MeshTooLarge", R"({"number": 4, "file": "a.bmd", "noneBlendMeshes": [2147483648]})", false, 4,
                  "noneBlendMeshes", "2147483648 is not a mesh index"},
        EntryCase{"MeshFloat", R"({"number": 4, "file": "a.bmd", "noneBlendMeshes": [1.5]})", false, 4,
                  "noneBlendMeshes", "1.5 is not a mesh index"},
        EntryCase{"MeshesNotList", R"({"number": 4, "file": "a.bmd", "noneBlendMeshes": 1})", false, 4,
                  "noneBlendMeshes", "must be a list of mesh indexes"},
        EntryCase{"EmptyRenderStyle", R"({"number": 4, "file": "a.bmd", "renderStyle": ""})", false, 4,
                  "renderStyle", "must be a name of letters and digits"},
        EntryCase{"BadItemEffect", R"({"number": 4, "file": "a.bmd", "itemEffect": 3})", false, 4, "itemEffect",
                  "must be a name of letters and digits"},
        EntryCase{"BadModelName", R"({"number": 4, "model": "Shaft 1"})", false, 4, "model",
                  "must be a name of letters and digits"},
        EntryCase{"BadValueName",
                  R"({"number": 4, "file": "a.bmd", "renderStyleValues": {"color": [1, 0, 0], "bad-name": 1}})",
                  false, 4, "renderStyleValues.bad-name", "must be the name of a value of letters and digits"},
        EntryCase{"ValuesNotObject", R"({"number": 4, "file": "a.bmd", "itemEffectValues": [1]})", false, 4,
                  "itemEffectValues",
                  "must be an object of the look's value names and the item's values, e.g. {\"color\": [1, 0, 0]}"},
        EntryCase{"BlockIssue", R"({"number": 4, "file": "a.bmd", "inventory": {"scale": -1}})", false, 4,
                  "inventory.scale", "must be greater than 0"},
        EntryCase{"UnknownKey", R"({"number": 4, "file": "a.bmd", "fiel": 1})", true, 4, "fiel",
                  "unknown field, ignored"},
        EntryCase{"MeshNamesList", R"({"number": 4, "file": "a.bmd", "meshNames": ["Shaft"]})", true, 4,
                  "meshNames", "must be an object of mesh numbers and names, e.g. {\"0\": \"Shaft\"}; left out"},
        EntryCase{"MeshName33", R"({"number": 4, "file": "a.bmd", "meshNames": {"1": "abcdefghijabcdefghijabcdefghijabc"}})",
                  true, 4, "meshNames.1",
                  "must be a name of 1 to 32 characters, without a space at either end or a control character; left out"}),
    [](const ::testing::TestParamInfo<EntryCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ItemModelReaderTest, ModelEntryTakesNoFileOfItsOwn)
{
    const GroupRead read = ReadModels(R"({"number": 4, "model": "Shaft1", "glow": {"color": "red"}})");
    ASSERT_TRUE(read.issues.empty());
    ASSERT_EQ(read.definitions.size(), 1U);
    EXPECT_EQ(read.definitions[0].model, "Shaft1");
    EXPECT_TRUE(read.definitions[0].file.empty());
    EXPECT_TRUE(IsDefined(read.definitions[0]));
}

TEST(ItemModelReaderTest, AllProblemsOfOneEntryAreReportedTogether)
{
    const GroupRead read = ReadModels(
        R"({"number": 4, "model": "Shaft1", "file": "a.bmd", "meshNames": {}, "glow": {"meshes": []}, "cloth": 1})");
    ASSERT_EQ(read.issues.size(), 4U);
    EXPECT_EQ(read.issues[0].field, "file");
    EXPECT_EQ(read.issues[1].field, "meshNames");
    EXPECT_EQ(read.issues[2].field, "cloth");
    EXPECT_EQ(read.issues[3].field, "glow.meshes");
    EXPECT_TRUE(read.definitions.empty());
}

TEST(ItemModelReaderTest, MeshNamesKeepOnlyGoodPairs)
{
    const GroupRead read = ReadModels(
        R"({"number": 4, "file": "a.bmd", "meshNames": {"0": "Shaft", "50": "Tip", "a": "Blade", "3": " Blade", "07": "Hilt", "7": "Grip", "1": "abcdefghijabcdefghijabcdefghijab"}})");
    ASSERT_EQ(read.definitions.size(), 1U);
    EXPECT_EQ(read.definitions[0].meshNames,
              (std::map<std::int32_t, std::string>{{0, "Shaft"}, {1, "abcdefghijabcdefghijabcdefghijab"}, {7, "Grip"}}));
    ASSERT_EQ(read.issues.size(), 3U);
    EXPECT_EQ(read.issues[0].field, "meshNames.50");
    EXPECT_EQ(read.issues[0].message, "is not a mesh number (0 to 49); left out");
    EXPECT_EQ(read.issues[1].field, "meshNames.a");
    EXPECT_EQ(read.issues[2].field, "meshNames.3");
    for (const ItemDataIssue& issue : read.issues)
        EXPECT_EQ(issue.severity, Warning);
}

TEST(ItemModelReaderTest, RepeatedKeyKeepsTheLastValueAndRepeatedNumbersBothLoad)
{
    const GroupRead read = ReadModels(R"({"number": 1, "file": "a.bmd", "file": "b.bmd"}, {"number": 1, "file": "c.bmd"})");
    EXPECT_TRUE(read.issues.empty());
    ASSERT_EQ(read.definitions.size(), 2U);
    EXPECT_EQ(read.definitions[0].file, "b.bmd");
    EXPECT_EQ(read.definitions[1].file, "c.bmd");
}

TEST(ItemModelReaderTest, SharedModelPlacesFollowTheName)
{
    std::vector<SharedItemModel> shared;
    std::vector<ItemDataIssue> issues;
    ReadSharedItemModelsJson(R"({"formatVersion": 1, "models": [
        {"name": "Shaft 1", "file": "Item/Shaft.bmd"},
        {"name": "Shaft1", "file": "Item/Shaft.bmd", "scale": 2, "meshNames": {"3": ""}},
        {"name": "Shaft1", "file": "Item/Other.bmd", "textureFolders": ["Item"]},
        [],
        {"name": "Bad", "file": "Item/Bad.png"}]})",
                             "SharedModels.json", shared, issues);
    ASSERT_EQ(shared.size(), 2U);
    EXPECT_EQ(shared[0].file, "Item/Shaft.bmd");
    EXPECT_EQ(shared[1].textureFolders, std::vector<std::string>{"Item"});
    ASSERT_EQ(issues.size(), 5U);
    ExpectIssue(issues[0], Fatal, -1, -1, "models[0].name", "missing or not a name of letters and digits");
    ExpectIssue(issues[1], Warning, -1, -1, "Shaft1.meshNames.3",
                "must be a name of 1 to 32 characters, without a space at either end or a control character; left out");
    ExpectIssue(issues[2], Warning, -1, -1, "Shaft1.scale", "unknown field, ignored");
    ExpectIssue(issues[3], Fatal, -1, -1, "models[3]", "must be an object");
    ExpectIssue(issues[4], Fatal, -1, -1, "Bad.file", "must name a .bmd file");
}

TEST(ItemModelReaderTest, RepeatedPartModelKeepsTheFirst)
{
    std::vector<PartModel> parts;
    std::vector<ItemDataIssue> issues;
    ReadPartModelsJson(R"({"formatVersion": 1, "partModels": [
        {"name": "grade15Head", "file": "Item/Head15.bmd", "renderStyle": "glow1"},
        {"name": "grade15Head", "file": "Item/Other.bmd"},
        {"name": "grade15ArmLeft", "file": "Item/Arm15.bmd", "renderStyle": "a-b"},
        {"file": "Item/Nameless.bmd"}]})",
                       "PartModels.json", parts, issues);
    ASSERT_EQ(parts.size(), 1U);
    EXPECT_EQ(parts[0].file, "Item/Head15.bmd");
    EXPECT_EQ(parts[0].renderStyle, "glow1");
    ASSERT_EQ(issues.size(), 3U);
    ExpectIssue(issues[0], Fatal, -1, -1, "grade15Head.name", "is in the list more than once");
    ExpectIssue(issues[1], Fatal, -1, -1, "grade15ArmLeft.renderStyle", "must be a name of letters and digits");
    ExpectIssue(issues[2], Fatal, -1, -1, "partModels[3].name", "missing or not a name of letters and digits");

    issues.clear();
    ReadPartModelsJson(R"({"formatVersion": 1, "models": []})", "PartModels.json", parts, issues);
    ASSERT_EQ(issues.size(), 1U);
    ExpectIssue(issues[0], Fatal, -1, -1, "partModels", "missing or not a list");
}

TEST(ItemModelReaderTest, SpecialFileNamesIgnoreLetterCase)
{
    EXPECT_TRUE(IsSharedModelsFileName("sharedmodels.json"));
    EXPECT_TRUE(IsPartModelsFileName("PARTMODELS.JSON"));
    EXPECT_FALSE(IsSharedModelsFileName("Extra.json"));
    EXPECT_EQ(GetItemModelKeys().size(), 15U);
    EXPECT_EQ(GetSharedModelKeys().size(), 5U);
    EXPECT_EQ(GetPartModelKeys().size(), 6U);
}

}  // namespace
