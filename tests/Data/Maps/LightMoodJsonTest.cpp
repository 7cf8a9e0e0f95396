#include "Data/Maps/LightMoodJson.h"

#include <filesystem>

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

constexpr const char* kFile = "Data/Maps/LightMood.json";

const std::string kDefault = R"("default": {"base": 0.6, "figures": 0.8, "dynamicGain": 1.5, "background": 0.7, "sun": 0.9})";

struct Read {
    LightMoodData data;
    std::vector<Data::Items::ItemDataIssue> issues;
};

Read ReadText(const std::string& text)
{
    Read read;
    read.data.maps.push_back(MapLightMood{});  // must be replaced whatever happens
    ReadLightMoodJson(text, kFile, read.data, read.issues);
    return read;
}

bool IsBuiltIn(const LightMoodData& data)
{
    return data == LightMoodData{};
}

TEST(LightMoodJsonTest, ReadsDefaultAndMapsWithInheritedValues)
{
    const Read read = ReadText(R"({"formatVersion": 1, )" + kDefault + R"(, "maps": [
        {"world": 7, "name": "Harbour", "sun": 0.4, "shadowKeep": 1.2},
        {"world": 3, "figures": 1}]})");
    ASSERT_THAT(IssueTexts(read.issues), IsEmpty());
    const LightMood& fallback = read.data.defaultMood;
    EXPECT_EQ(fallback.base, 0.6);
    EXPECT_EQ(fallback.dynamicGain, 1.5);
    EXPECT_EQ(fallback.shadowKeep, 0);  // optional values keep their built-in numbers
    EXPECT_EQ(fallback.shadeCool, 0);
    EXPECT_EQ(fallback.brightScale, 1);
    ASSERT_EQ(read.data.maps.size(), 2u);
    const MapLightMood& harbour = read.data.maps[0];
    EXPECT_EQ(harbour.world, 7);
    EXPECT_EQ(harbour.mood.sun, 0.4);
    EXPECT_EQ(harbour.mood.shadowKeep, 1.2);
    EXPECT_EQ(harbour.mood.base, 0.6);  // from the default
    EXPECT_THAT(harbour.isSet, ElementsAre(false, false, false, false, true, true, false, false));
    EXPECT_EQ(&read.data.ForWorld(7), &harbour.mood);
    EXPECT_EQ(read.data.ForWorld(3).figures, 1);
    EXPECT_EQ(&read.data.ForWorld(4), &read.data.defaultMood);
}

TEST(LightMoodJsonTest, MapsLeftOutGiveTheDefaultAlone)
{
    const Read read = ReadText(R"({"formatVersion": 1, )" + kDefault + "}");
    EXPECT_THAT(IssueTexts(read.issues), IsEmpty());
    EXPECT_EQ(read.data.defaultMood.sun, 0.9);
    EXPECT_THAT(read.data.maps, IsEmpty());
}

TEST(LightMoodJsonTest, UnknownKeysWarnAndAreIgnored)
{
    const Read read = ReadText(R"({"formatVersion": 1, "comment": "x",
        "default": {"base": 1, "figures": 1, "dynamicGain": 1, "background": 1, "sun": 1, "Sun": 2},
        "maps": [{"world": 7, "note": "shade", "sun": 0.5}]})");
    EXPECT_THAT(IssueTexts(read.issues), ElementsAre("warning comment: unknown field, ignored",
                                                      "warning default.Sun: unknown field, ignored",
                                                      "warning maps[world 7].note: unknown field, ignored"));
    ASSERT_EQ(read.data.maps.size(), 1u);
    EXPECT_EQ(read.data.maps[0].mood.sun, 0.5);
}

struct BadFileCase {
    const char* name;
    std::string text;
    std::vector<std::string> issues;
};

class LightMoodJsonBadFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(LightMoodJsonBadFileTest, FallsBackToTheBuiltInMood)
{
    const Read read = ReadText(GetParam().text);
    EXPECT_EQ(IssueTexts(read.issues), GetParam().issues);
    EXPECT_TRUE(IsBuiltIn(read.data));
}

const std::string kHead = R"({"formatVersion": 1, )";

INSTANTIATE_TEST_SUITE_P(
    Cases, LightMoodJsonBadFileTest,
    ::testing::Values(
        BadFileCase{"VersionTwo", R"({"formatVersion": 2, )" + kDefault + "}",
                    {"formatVersion: version 2 is not supported (this client reads up to 1)"}},
        BadFileCase{"NoDefault", kHead + R"("maps": []})",
                    {"default: missing or not an object of base, figures, dynamicGain, background and sun"}},
        BadFileCase{"DefaultNotObject", kHead + R"("default": [1]})",
                    {"default: missing or not an object of base, figures, dynamicGain, background and sun"}},
        BadFileCase{"DefaultLacksSunMapsUnread",
                    kHead + R"("default": {"base": 1, "figures": 1, "dynamicGain": 1, "background": 1},
                                "maps": [{"world": 300}]})",
                    {"default.sun: missing"}},
        BadFileCase{"DefaultValueNotNumber",
                    kHead + R"("default": {"base": "1", "figures": 1, "dynamicGain": null, "background": 1, "sun": 1}})",
                    {"default.base: must be a number", "default.dynamicGain: must be a number"}},
        BadFileCase{"DefaultOutOfRange",
                    kHead + R"("default": {"base": 1, "figures": 1, "dynamicGain": 2.5, "background": 1, "sun": 1,
                                           "shadeCool": 0.6}})",
                    {"default.dynamicGain: is 2.5, must be from 0.5 to 2", "default.shadeCool: is 0.6, must be from 0 to 0.5"}},
        BadFileCase{"DefaultFiguresBelowBase",
                    kHead + R"("default": {"base": 0.5, "figures": 0.4, "dynamicGain": 1, "background": 1, "sun": 1}})",
                    {"default.figures: is 0.4, must be from 0.5 to 1 (not below base 0.5)"}},
        BadFileCase{"MapsNotList", kHead + kDefault + R"(, "maps": {}})", {"maps: must be a list of map entries"}},
        BadFileCase{"EntryNotObject", kHead + kDefault + R"(, "maps": [3]})",
                    {"maps[0]: must be an object with a world and its values"}},
        BadFileCase{"EntryInheritsBaseAboveItsFigures", kHead + kDefault + R"(, "maps": [{"world": 3, "figures": 0.5}]})",
                    {"maps[world 3].figures: is 0.5, must be from 0.6 to 1 (not below base 0.6)"}},
        BadFileCase{"RepeatedWorld", kHead + kDefault + R"(, "maps": [{"world": 4}, {"world": 4, "sun": 7}]})",
                    {"maps[world 4]: is in the list more than once"}},
        BadFileCase{"BadWorldsEveryEntryRead",
                    kHead + kDefault + R"(, "maps": [{"world": 3.0}, {"world": -1}, {"world": 256}, {"name": "x"},
                                                       {"world": 9, "sun": true}]})",
                    {"maps[0].world: missing or not a whole number from 0 to 255",
                     "maps[1].world: missing or not a whole number from 0 to 255",
                     "maps[2].world: missing or not a whole number from 0 to 255",
                     "maps[3].world: missing or not a whole number from 0 to 255",
                     "maps[world 9].sun: must be a number"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LightMoodJsonTest, ParseProblemIsOneFatalIssue)
{
    const Read read = ReadText("{");
    ASSERT_EQ(read.issues.size(), 1u);
    EXPECT_EQ(read.issues[0].severity, Data::Items::ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(read.issues[0].file, kFile);
    EXPECT_EQ(read.issues[0].group, -1);
}

TEST(LightMoodJsonTest, ValueTableLookupIsExact)
{
    ASSERT_NE(FindLightMoodValue("sun"), nullptr);
    EXPECT_EQ(FindLightMoodValue("sun"), &LightMoodValueInfos()[4]);
    EXPECT_EQ(FindLightMoodValue("Sun"), nullptr);
    EXPECT_EQ(FindLightMoodValue("mood.sun"), nullptr);
    const LightMood builtIn;
    for (const LightMoodValueInfo& row : LightMoodValueInfos()) {
        EXPECT_LE(row.min, builtIn.*(row.field)) << row.key;
        EXPECT_LE(builtIn.*(row.field), row.max) << row.key;
    }
}

TEST(LightMoodJsonTest, LoadsFromAPathAndReportsAMissingFile)
{
    vaar::test::TempFolder folder;
    const auto path = folder.Path() / "LightMood.json";
    const LightMoodLoadResult missing = LoadLightMoodFile(path);
    ASSERT_EQ(missing.issues.size(), 1u);
    EXPECT_EQ(missing.issues[0].file, path.generic_string());
    EXPECT_EQ(MapDataTest::IssueText(missing.issues[0]), ": could not be read");
    EXPECT_TRUE(IsBuiltIn(missing.data));

    folder.Write("LightMood.json", "\xEF\xBB\xBF" + kHead + kDefault + "}");
    Content::Refresh();
    const LightMoodLoadResult loaded = LoadLightMoodFile(path);
    EXPECT_THAT(IssueTexts(loaded.issues), IsEmpty());
    EXPECT_EQ(loaded.data.defaultMood.base, 0.6);
}

}  // namespace
