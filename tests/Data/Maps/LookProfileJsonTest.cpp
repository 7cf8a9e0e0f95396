#include "Data/Maps/LookProfileJson.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "IssueText.h"
#include "Support/TempFolder.h"

namespace {

using namespace Data::Maps;
using MapDataTest::IssueTexts;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kFile = "Data/Render/Look.json";

struct Read {
    LookProfileData profile;
    std::vector<Data::Items::ItemDataIssue> issues;
    int version = -1;
};

Read ReadText(const std::string& text)
{
    Read read;
    read.profile.environments.push_back(EnvironmentLookOverrides{"stale", {}});  // must be emptied
    ReadLookProfileJson(text, kFile, read.profile, read.issues, &read.version);
    return read;
}

MapLookOverrides Entry(std::vector<std::int32_t> worlds, std::string name = "")
{
    MapLookOverrides entry;
    entry.maps = std::move(worlds);
    entry.name = std::move(name);
    return entry;
}

TEST(LookProfileJsonTest, EmptyProfileIsSixLines)
{
    EXPECT_EQ(WriteLookProfileJson(LookProfileData{}), "{\n"
                                                       "  \"formatVersion\": 2,\n"
                                                       "  \"default\": {},\n"
                                                       "  \"environments\": {},\n"
                                                       "  \"maps\": []\n"
                                                       "}\n");
}

TEST(LookProfileJsonTest, WritesValuesInTableOrderAndSortsEnvironmentsAndEntries)
{
    LookProfileData profile;
    profile.defaults.Set(LookValue::SunShadow, 1);
    profile.defaults.Set(LookValue::LightingDiffuseScale, 0.9);
    EnvironmentLookOverrides snow{"snow", {}};
    snow.values.Set(LookValue::AoRadius, 0.001);
    snow.values.Set(LookValue::BloomStrength, 0.00001);
    profile.environments = {snow, EnvironmentLookOverrides{"dusk", {}}};
    MapLookOverrides harbour = Entry({7, 2}, "Harbour");
    MapLookOverrides snowy = Entry({0}, "Say \"hi\"\t");
    snowy.environment = 0;
    snowy.values.Set(LookValue::SunResolution, 2048);
    snowy.values.Set(LookValue::LightingHighlightKnee, 0.8);
    MapLookOverrides lost = Entry({9});
    lost.environment = 5;  // past the list: written without environment
    profile.maps = {harbour, lost, snowy};

    EXPECT_EQ(WriteLookProfileJson(profile),
              "{\n"
              "  \"formatVersion\": 2,\n"
              "  \"default\": {\n"
              "    \"lighting.diffuse.scale\": 0.9,\n"
              "    \"sun.shadow\": 1\n"
              "  },\n"
              "  \"environments\": {\n"
              "    \"dusk\": {},\n"
              "    \"snow\": {\"bloom.strength\": 1e-05, \"ao.radius\": 0.001}\n"
              "  },\n"
              "  \"maps\": [\n"
              "    {\"maps\": [0], \"name\": \"Say \\\"hi\\\"\\t\", \"environment\": \"snow\", "
              "\"lighting.highlightKnee\": 0.8, \"sun.resolution\": 2048},\n"
              "    {\"maps\": [2, 7], \"name\": \"Harbour\"},\n"
              "    {\"maps\": [9]}\n"
              "  ]\n"
              "}\n");
    EXPECT_EQ(profile.maps[0].maps, (std::vector<std::int32_t>{7, 2}));  // the profile itself is not reordered
}

TEST(LookProfileJsonTest, WrittenProfileReadsBackEqualUpToOrder)
{
    LookProfileData profile;
    profile.defaults.Set(LookValue::MoodBase, 0.5);
    profile.defaults.Set(LookValue::MoodFigures, 0.6);
    profile.defaults.Set(LookValue::SunResolution, 1500.5);
    EnvironmentLookOverrides night{"night", {}};
    night.values.Set(LookValue::CloudsScale, 10000);
    EnvironmentLookOverrides glade{"glade", {}};
    glade.values.Set(LookValue::LightingRimStrength, 0.1 + 0.2);  // needs all seventeen digits
    profile.environments = {night, glade};
    MapLookOverrides first = Entry({12, 4}, "Twin");
    first.environment = 0;
    MapLookOverrides second = Entry({1});
    second.environment = 1;
    second.values.Set(LookValue::MoodSun, 0);
    profile.maps = {first, second};

    const Read read = ReadText(WriteLookProfileJson(profile));
    ASSERT_THAT(IssueTexts(read.issues), IsEmpty());
    EXPECT_EQ(read.version, 2);
    LookProfileData expected = profile;
    expected.environments = {glade, night};
    expected.maps = {second, first};
    expected.maps[0].environment = 0;
    expected.maps[1].environment = 1;
    expected.maps[1].maps = {4, 12};
    EXPECT_EQ(read.profile, expected);
}

TEST(LookProfileJsonTest, ReadsFormatOneEntriesByWorld)
{
    const Read read = ReadText(R"({"formatVersion": 1, "default": {"bloom.strength": 1},
        "environments": {"cave": {"ao.strength": 2}},
        "maps": [{"world": 8, "name": "Mine", "environment": "cave", "sky.fill": 0.5}]})");
    ASSERT_THAT(IssueTexts(read.issues), IsEmpty());
    EXPECT_EQ(read.version, 1);
    ASSERT_EQ(read.profile.maps.size(), 1u);
    EXPECT_THAT(read.profile.maps[0].maps, ElementsAre(8));
    EXPECT_EQ(read.profile.maps[0].name, "Mine");
    EXPECT_EQ(read.profile.maps[0].environment, 0u);
    EXPECT_EQ(read.profile.maps[0].values.Get(LookValue::SkyFill), 0.5);
    EXPECT_EQ(read.profile.environments[0].values.Get(LookValue::AoStrength), 2);
}

TEST(LookProfileJsonTest, EnvironmentsAreKnownWhateverTheKeyOrder)
{
    const Read read = ReadText(R"({"formatVersion": 2, "maps": [{"maps": [3], "environment": "dusk"}],
        "environments": {"dusk": {}}})");
    ASSERT_THAT(IssueTexts(read.issues), IsEmpty());
    EXPECT_EQ(read.profile.maps[0].environment, 0u);
}

struct BadFileCase {
    const char* name;
    std::string text;
    std::vector<std::string> issues;
    int version;
};

class LookProfileJsonBadFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(LookProfileJsonBadFileTest, YieldsAnEmptyProfile)
{
    const Read read = ReadText(GetParam().text);
    EXPECT_EQ(IssueTexts(read.issues), GetParam().issues);
    EXPECT_EQ(read.profile, LookProfileData{});
    EXPECT_EQ(read.version, GetParam().version);
    for (const auto& issue : read.issues) {
        EXPECT_EQ(issue.severity, Data::Items::ItemDataIssueSeverity::Fatal);
        EXPECT_EQ(issue.file, kFile);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookProfileJsonBadFileTest,
    ::testing::Values(
        BadFileCase{"VersionThree", R"({"formatVersion": 3})",
                    {"formatVersion: version 3 is not supported (this client reads up to 2)"}, 0},
        BadFileCase{"UnknownTopLevelKey", R"({"formatVersion": 2, "comment": "x"})", {"comment: unknown field"}, 2},
        BadFileCase{"SectionsOfTheWrongForm", R"({"formatVersion": 2, "default": [], "environments": [], "maps": {}})",
                    {"default: must be an object of look values", "environments: must be an object of named environments",
                     "maps: must be a list of map entries"},
                    2},
        BadFileCase{"EnvironmentNotObject", R"({"formatVersion": 2, "environments": {"dusk": 1}})",
                    {"environments.dusk: must be an object of look values"}, 2},
        BadFileCase{"BadLookValues",
                    R"({"formatVersion": 2, "default": {"lighting.highlightKnee": 0.95, "bloom.strength": true,
                        "ao.strength": "0.5", "Bloom.strength": 1, "lighting.diffuse.scale": 2.5},
                        "environments": {"dusk": {"ao.radius": 9}}})",
                    {"default.lighting.highlightKnee: is 0.95, must be from 0.5 to 0.9",
                     "default.bloom.strength: must be a number", "default.ao.strength: must be a number",
                     "default.Bloom.strength: is not a look value",
                     "default.lighting.diffuse.scale: is 2.5, must be from 0 to 2",
                     "environments.dusk.ao.radius: is 9, must be from 10 to 300"},
                    2},
        BadFileCase{"RepeatedEnvironmentName",
                    R"({"formatVersion": 2, "environments": {"dusk": {"sky.fill": 0.1}, "dawn": {}, "dusk": {}}})",
                    {"environments.dusk: is the name of another environment too"}, 2},
        BadFileCase{"EntryNotObject", R"({"formatVersion": 2, "maps": [7]})",
                    {"maps[0]: must be an object with its maps and values"}, 2},
        BadFileCase{"FormatTwoEntryWithWorld", R"({"formatVersion": 2, "maps": [{"maps": [4], "world": 4}]})",
                    {"maps[map 4].world: is not a look value"}, 2},
        BadFileCase{"FormatOneEntryWithMaps", R"({"formatVersion": 1, "maps": [{"world": 4, "maps": [4]}]})",
                    {"maps[map 4].maps: is not a look value"}, 1},
        BadFileCase{"FormatOneWorldMissing", R"({"formatVersion": 1, "maps": [{"name": "x"}, {"world": 3.0}]})",
                    {"maps[0].world: missing or not a whole number from 0 to 255",
                     "maps[1].world: missing or not a whole number from 0 to 255"},
                    1},
        BadFileCase{"MapListsMissingOrEmpty", R"({"formatVersion": 2, "maps": [{}, {"maps": []}, {"maps": 3}]})",
                    {"maps[0].maps: missing or not a list of map numbers", "maps[1].maps: missing or not a list of map numbers",
                     "maps[2].maps: missing or not a list of map numbers"},
                    2},
        BadFileCase{"BadMapNumbers", R"({"formatVersion": 2, "maps": [{"maps": [1, 256, -1, 3.0]}]})",
                    {"maps[0].maps[1]: missing or not a whole number from 0 to 255",
                     "maps[0].maps[2]: missing or not a whole number from 0 to 255",
                     "maps[0].maps[3]: missing or not a whole number from 0 to 255"},
                    2},
        BadFileCase{"NameAndEnvironmentOfTheWrongForm",
                    R"({"formatVersion": 2, "environments": {"dusk": {}},
                        "maps": [{"maps": [12], "name": 5, "environment": "Dusk", "sky.fill": 2}, {"maps": [13], "environment": 0}]})",
                    {"maps[map 12].name: must be text", "maps[map 12].environment: must name one of \"environments\"",
                     "maps[map 12].sky.fill: is 2, must be from 0 to 1",
                     "maps[map 13].environment: must name one of \"environments\""},
                    2},
        BadFileCase{"FormatOneMoodValuesEverywhere",
                    R"({"formatVersion": 1, "default": {"mood.base": 0.5, "bloom.strength": 1},
                        "environments": {"dusk": {"mood.sun": 0.5, "mood.base": 0.5}},
                        "maps": [{"world": 2, "mood.brightScale": 0.5}]})",
                    {"default.mood.base: is a format 2 value; a format 1 file has its light mood in Data/Maps/LightMood.json",
                     "environments.dusk.mood.base: is a format 2 value; a format 1 file has its light mood in "
                     "Data/Maps/LightMood.json",
                     "environments.dusk.mood.sun: is a format 2 value; a format 1 file has its light mood in "
                     "Data/Maps/LightMood.json",
                     "maps[map 2].mood.brightScale: is a format 2 value; a format 1 file has its light mood in "
                     "Data/Maps/LightMood.json"},
                    1},
        BadFileCase{"ValidationAfterACleanRead",
                    R"({"formatVersion": 2, "default": {"mood.figures": 0.5}, "maps": [{"maps": [5, 5]}]})",
                    {"default.mood.figures: is 0.5, must not be below mood.base 1", "maps[map 5]: lists map 5 twice",
                     "maps[map 5].mood.figures: is 0.5, must not be below mood.base 1"},
                    2},
        BadFileCase{"NoValidationAfterAReadProblem",
                    R"({"formatVersion": 2, "default": {"mood.figures": 0.5}, "note": 1})", {"note: unknown field"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LookProfileJsonTest, NegativeZeroIsWrittenAsZero)
{
    LookProfileData profile;
    profile.defaults.Set(LookValue::SkyFill, -0.0);
    const std::string text = WriteLookProfileJson(profile);
    EXPECT_NE(text.find("\"sky.fill\": 0\n"), std::string::npos) << text;
    const Read read = ReadText(text);
    EXPECT_EQ(WriteLookProfileJson(read.profile), text);
}

TEST(LookProfileJsonTest, UpperBoundIsAccepted)
{
    const Read read = ReadText(R"({"formatVersion": 2, "default": {"lighting.highlightKnee": 0.9}})");
    EXPECT_THAT(IssueTexts(read.issues), IsEmpty());
    EXPECT_EQ(read.profile.defaults.Get(LookValue::LightingHighlightKnee), 0.9);
}

TEST(LookProfileJsonTest, LoadsFromAPathOrWarnsWhenMissing)
{
    vaar::test::TempFolder folder;
    const auto path = folder.Path() / "Look.json";
    const LookProfileLoadResult missing = LoadLookProfileFile(path);
    ASSERT_EQ(missing.issues.size(), 1u);
    EXPECT_EQ(missing.issues[0].severity, Data::Items::ItemDataIssueSeverity::Warning);
    EXPECT_EQ(missing.issues[0].file, path.generic_string());
    EXPECT_EQ(missing.issues[0].message, "not found, the built-in values apply");
    EXPECT_FALSE(Data::Items::HasFatal(missing.issues));

    folder.Write("Look.json", "\xEF\xBB\xBF{\"formatVersion\": 2, \"default\": {\"sky.fill\": 0.25}}");
    Content::Refresh();
    const LookProfileLoadResult loaded = LoadLookProfileFile(path);
    EXPECT_THAT(IssueTexts(loaded.issues), IsEmpty());
    EXPECT_EQ(loaded.data.defaults.Get(LookValue::SkyFill), 0.25);
}

}  // namespace
