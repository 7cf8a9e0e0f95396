#include "Data/Maps/LookProfileValidation.h"

#include <functional>

#include <gtest/gtest.h>

#include "IssueText.h"

namespace {

using namespace Data::Maps;
using MapDataTest::IssueTexts;

MapLookOverrides Entry(std::vector<std::int32_t> worlds, std::optional<std::uint64_t> environment = std::nullopt)
{
    MapLookOverrides entry;
    entry.maps = std::move(worlds);
    entry.environment = environment;
    return entry;
}

EnvironmentLookOverrides Environment(std::string name)
{
    return EnvironmentLookOverrides{std::move(name), {}};
}

struct ValidationCase {
    const char* name;
    std::function<void(LookProfileData&)> build;
    std::vector<std::string> issues;
};

class LookProfileValidationTest : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(LookProfileValidationTest, ReportsEveryProblem)
{
    LookProfileData profile;
    GetParam().build(profile);
    const LookProfileData before = profile;
    std::vector<Data::Items::ItemDataIssue> issues;
    const bool valid = ValidateLookProfile(profile, "Look.json", issues);
    EXPECT_EQ(valid, GetParam().issues.empty());
    EXPECT_EQ(IssueTexts(issues), GetParam().issues);
    EXPECT_EQ(profile, before);
    for (const auto& issue : issues) {
        EXPECT_EQ(issue.severity, Data::Items::ItemDataIssueSeverity::Fatal);
        EXPECT_EQ(issue.file, "Look.json");
        EXPECT_EQ(issue.group, -1);
        EXPECT_EQ(issue.index, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookProfileValidationTest,
    ::testing::Values(
        ValidationCase{"EmptyProfile", [](LookProfileData&) {}, {}},
        ValidationCase{"ProfileWideFiguresBelowDefaultBase",
                       [](LookProfileData& p) { p.defaults.Set(LookValue::MoodFigures, 0.5); },
                       {"default.mood.figures: is 0.5, must not be below mood.base 1"}},
        ValidationCase{"EnvironmentFiguresBelowBase",
                       [](LookProfileData& p) {
                           p.environments.push_back(Environment("dusk"));
                           p.environments[0].values.Set(LookValue::MoodFigures, 0.5);
                       },
                       {"environments.dusk.mood.figures: is 0.5, must not be below mood.base 1"}},
        ValidationCase{"EqualFiguresAndBasePass",
                       [](LookProfileData& p) {
                           p.defaults.Set(LookValue::MoodBase, 0.45);
                           p.defaults.Set(LookValue::MoodFigures, 0.45);
                       },
                       {}},
        ValidationCase{"EnvironmentRaisingBaseFailsItsMapsUnlessMended",
                       [](LookProfileData& p) {
                           p.defaults.Set(LookValue::MoodBase, 0.4);
                           p.defaults.Set(LookValue::MoodFigures, 0.5);
                           p.environments.push_back(Environment("cave"));
                           p.environments[0].values.Set(LookValue::MoodBase, 0.6);
                           p.maps.push_back(Entry({4, 2}, 0));
                           p.maps.push_back(Entry({5}, 0));
                           p.maps.back().values.Set(LookValue::MoodFigures, 0.7);
                           p.maps.push_back(Entry({6}));
                       },
                       {"environments.cave.mood.figures: is 0.5, must not be below mood.base 0.6",
                        "maps[map 4].mood.figures: is 0.5, must not be below mood.base 0.6"}},
        ValidationCase{"EnvironmentNames",
                       [](LookProfileData& p) {
                           p.environments = {Environment("dusk"), Environment(""), Environment("dusk"),
                                             Environment("Dusk"), Environment("dusk")};
                       },
                       {"environments[1]: has no name", "environments.dusk: is the name of another environment too",
                        "environments.dusk: is the name of another environment too"}},
        ValidationCase{"NamelessEnvironmentPathEndsInADot",
                       [](LookProfileData& p) {
                           p.environments = {Environment("")};
                           p.environments[0].values.Set(LookValue::MoodFigures, 0.3);
                       },
                       {"environments[0]: has no name", "environments..mood.figures: is 0.3, must not be below mood.base 1"}},
        ValidationCase{"RepeatedAndSharedWorlds",
                       [](LookProfileData& p) { p.maps = {Entry({5, 5}), Entry({9, 5})}; },
                       {"maps[map 5]: lists map 5 twice", "maps[map 9]: has map 5, which another entry has too"}},
        ValidationCase{"WorldsOutOfRange", [](LookProfileData& p) { p.maps = {Entry({300}), Entry({-1, 3})}; },
                       {"maps[map 300]: has map 300, which is not from 0 to 255",
                        "maps[map -1]: has map -1, which is not from 0 to 255"}},
        ValidationCase{"EntryWithoutMapsOrWithMissingEnvironment",
                       [](LookProfileData& p) { p.maps = {Entry({}), Entry({4, 4}, 2)}; },
                       {"maps[0]: has no maps", "maps[map 4].environment: must name one of \"environments\""}},
        ValidationCase{"FigureCheckUsesTheEarlierEntryOfASharedFirstMap",
                       [](LookProfileData& p) {
                           p.maps = {Entry({3}), Entry({3, 8})};
                           p.maps[1].values.Set(LookValue::MoodFigures, 0.3);  // hidden behind the first entry
                       },
                       {"maps[map 3]: has map 3, which another entry has too"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
