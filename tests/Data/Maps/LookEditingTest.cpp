#include "Data/Maps/LookEditing.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Data::Maps;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

MapLookOverrides Entry(std::vector<std::int32_t> worlds, std::string name = "")
{
    MapLookOverrides entry;
    entry.maps = std::move(worlds);
    entry.name = std::move(name);
    return entry;
}

LookScope WorldScope(std::int32_t world)
{
    return LookScope{LookScopeKind::World, 0, world};
}

LookScope EnvironmentScope(std::uint64_t environment)
{
    return LookScope{LookScopeKind::Environment, environment, 0};
}

// Worlds 5, 9 and 2 share one entry naming environment 0 ("dusk").
LookProfileData SharedProfile()
{
    LookProfileData profile;
    profile.environments.push_back(EnvironmentLookOverrides{"dusk", {}});
    profile.environments[0].values.Set(LookValue::AoStrength, 1);
    MapLookOverrides shared = Entry({5, 9, 2}, "Coast");
    shared.environment = 0;
    profile.maps.push_back(shared);
    return profile;
}

void ExpectRefused(const LookEditOutcome& outcome)
{
    EXPECT_FALSE(outcome.applied);
    EXPECT_FALSE(outcome.moodsChanged);
    EXPECT_THAT(outcome.previousValues, IsEmpty());
}

TEST(LookEditingTest, ProfileWideEditReportsTheBuiltInValueBefore)
{
    LookProfileData profile;
    const LookValueEdit edit{LookValue::BloomStrength, 1.2};
    const LookEditOutcome outcome = ApplyLookEdits(profile, {&edit, 1}, std::nullopt, "unused");
    EXPECT_TRUE(outcome.applied);
    EXPECT_EQ(outcome.message, "");
    EXPECT_THAT(outcome.previousValues, ElementsAre(0.6));
    EXPECT_THAT(outcome.mapsReached, IsEmpty());
    EXPECT_FALSE(outcome.moodsChanged);
    EXPECT_EQ(profile.defaults.Get(LookValue::BloomStrength), 1.2);
}

TEST(LookEditingTest, MoodEditChangesTheMoods)
{
    LookProfileData profile;
    const LookValueEdit edit{LookValue::MoodBase, 0.5};
    EXPECT_TRUE(ApplyLookEdits(profile, {&edit, 1}, std::nullopt, "").moodsChanged);
}

TEST(LookEditingTest, InheritedNumberIsStillStoredAndCanBeCleared)
{
    LookProfileData profile;
    const LookValueEdit edit{LookValue::SunSoftness, 1};
    EXPECT_TRUE(ApplyLookEdits(profile, {&edit, 1}, std::nullopt, "").applied);
    EXPECT_TRUE(profile.defaults.IsSet(LookValue::SunSoftness));
    const LookEditOutcome cleared = ClearLookValue(profile, LookValue::SunSoftness, LookScope{});
    EXPECT_TRUE(cleared.applied);
    EXPECT_THAT(cleared.previousValues, ElementsAre(1));
    EXPECT_EQ(profile, LookProfileData{});
}

TEST(LookEditingTest, WorldWithoutEntryGetsANewOneAtTheEnd)
{
    LookProfileData profile = SharedProfile();
    const LookValueEdit edit{LookValue::SkyFill, 0.3};
    const LookEditOutcome outcome = ApplyLookEdits(profile, {&edit, 1}, 12, "Glade");
    EXPECT_TRUE(outcome.applied);
    EXPECT_THAT(outcome.mapsReached, ElementsAre(12));
    ASSERT_EQ(profile.maps.size(), 2u);
    EXPECT_THAT(profile.maps[1].maps, ElementsAre(12));
    EXPECT_EQ(profile.maps[1].name, "Glade");
    EXPECT_FALSE(profile.maps[1].environment.has_value());
    EXPECT_EQ(profile.maps[1].values.Get(LookValue::SkyFill), 0.3);
}

TEST(LookEditingTest, SharedEntryTakesTheValueAndKeepsItsName)
{
    LookProfileData profile = SharedProfile();
    const LookValueEdit edit{LookValue::AoStrength, 0.25};
    const LookEditOutcome outcome = ApplyLookEdits(profile, {&edit, 1}, WorldScope(5), "Other");
    EXPECT_TRUE(outcome.applied);
    EXPECT_THAT(outcome.previousValues, ElementsAre(1));  // from the environment
    EXPECT_THAT(outcome.mapsReached, ElementsAre(5, 9, 2));
    ASSERT_EQ(profile.maps.size(), 1u);
    EXPECT_EQ(profile.maps[0].name, "Coast");
    EXPECT_EQ(profile.maps[0].values.Get(LookValue::AoStrength), 0.25);
}

TEST(LookEditingTest, EnvironmentEditReachesItsWorldsSorted)
{
    LookProfileData profile = SharedProfile();
    const LookValueEdit edit{LookValue::MoodSun, 0.4};
    const LookEditOutcome outcome = ApplyLookEdits(profile, {&edit, 1}, EnvironmentScope(0), "");
    EXPECT_TRUE(outcome.applied);
    EXPECT_TRUE(outcome.moodsChanged);
    EXPECT_THAT(outcome.previousValues, ElementsAre(1));
    EXPECT_THAT(outcome.mapsReached, ElementsAre(2, 5, 9));
    EXPECT_EQ(profile.environments[0].values.Get(LookValue::MoodSun), 0.4);
}

TEST(LookEditingTest, RepeatedValueReportsTheOldNumberTwiceAndKeepsTheLast)
{
    LookProfileData profile;
    const LookValueEdit edits[] = {{LookValue::CloudsSpeed, 10}, {LookValue::CloudsSpeed, 20}};
    const LookEditOutcome outcome = ApplyLookEdits(profile, edits, std::nullopt, "");
    EXPECT_THAT(outcome.previousValues, ElementsAre(40, 40));
    EXPECT_EQ(profile.defaults.Get(LookValue::CloudsSpeed), 20);
}

TEST(LookEditingTest, EmptyEditListForAWorldCreatesNoEntry)
{
    LookProfileData profile;
    const LookEditOutcome outcome = ApplyLookEdits(profile, {}, 40, "Nowhere");
    EXPECT_TRUE(outcome.applied);
    EXPECT_THAT(outcome.mapsReached, IsEmpty());
    EXPECT_THAT(profile.maps, IsEmpty());
}

struct RefusalCase {
    const char* name;
    std::vector<LookValueEdit> edits;
    LookScope scope;
    std::string message;
};

class LookEditingRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(LookEditingRefusalTest, LeavesTheProfileAsItWas)
{
    LookProfileData profile = SharedProfile();
    const LookProfileData before = profile;
    const LookEditOutcome outcome = ApplyLookEdits(profile, GetParam().edits, GetParam().scope, "New");
    ExpectRefused(outcome);
    EXPECT_EQ(outcome.message, GetParam().message);
    EXPECT_EQ(profile, before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookEditingRefusalTest,
    ::testing::Values(
        RefusalCase{"SecondOfThreeOutOfRange",
                    {{LookValue::SkyFill, 0.5}, {LookValue::BloomStrength, 3}, {LookValue::SkyFill, 7}},
                    LookScope{},
                    "bloom.strength: 3 is outside 0 to 2"},
        RefusalCase{"NaN", {{LookValue::SunResolution, std::nan("")}}, WorldScope(4),
                    "sun.resolution: nan is outside 1024 to 4096"},
        RefusalCase{"BelowMinimum", {{LookValue::AoRadius, 9.5}}, WorldScope(4), "ao.radius: 9.5 is outside 10 to 300"},
        RefusalCase{"MissingEnvironment", {{LookValue::SkyFill, 0.5}}, EnvironmentScope(1), "there is no environment 1"},
        RefusalCase{"CandidateFailsValidation",
                    {{LookValue::MoodBase, 0.8}, {LookValue::MoodFigures, 0.5}},
                    EnvironmentScope(0),
                    "fatal: Look.json: environments.dusk.mood.figures: is 0.5, must not be below mood.base 0.8; "
                    "fatal: Look.json: maps[map 5].mood.figures: is 0.5, must not be below mood.base 0.8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LookEditingTest, ValidationRefusalKeepsTheWorldsItWouldHaveReached)
{
    LookProfileData profile = SharedProfile();
    const LookValueEdit edit{LookValue::MoodFigures, 0.5};
    const LookEditOutcome outcome = ApplyLookEdits(profile, {&edit, 1}, WorldScope(9), "");
    ExpectRefused(outcome);
    EXPECT_THAT(outcome.mapsReached, ElementsAre(5, 9, 2));
}

TEST(LookEditingTest, ClearingTheOnlyValueOfAOneWorldEntryRemovesIt)
{
    LookProfileData profile;
    profile.maps.push_back(Entry({3}));
    profile.maps[0].values.Set(LookValue::SkyFill, 0.5);
    MapLookOverrides pair = Entry({6, 7});
    pair.values.Set(LookValue::SkyFill, 0.5);
    profile.maps.push_back(pair);

    const LookEditOutcome single = ClearLookValue(profile, LookValue::SkyFill, WorldScope(3));
    EXPECT_TRUE(single.applied);
    EXPECT_THAT(single.previousValues, ElementsAre(0.5));
    EXPECT_THAT(single.mapsReached, IsEmpty());
    ASSERT_EQ(profile.maps.size(), 1u);

    const LookEditOutcome shared = ClearLookValue(profile, LookValue::SkyFill, WorldScope(7));
    EXPECT_TRUE(shared.applied);
    EXPECT_THAT(shared.mapsReached, ElementsAre(6, 7));
    ASSERT_EQ(profile.maps.size(), 1u);
    EXPECT_FALSE(profile.maps[0].values.Any());
}

TEST(LookEditingTest, ClearingInAnEnvironmentOrAMissingOne)
{
    LookProfileData profile = SharedProfile();
    const LookEditOutcome missing = ClearLookValue(profile, LookValue::AoStrength, EnvironmentScope(3));
    ExpectRefused(missing);
    EXPECT_EQ(missing.message, "there is no environment 3");

    const LookEditOutcome cleared = ClearLookValue(profile, LookValue::AoStrength, EnvironmentScope(0));
    EXPECT_TRUE(cleared.applied);
    EXPECT_THAT(cleared.previousValues, ElementsAre(1));
    EXPECT_THAT(cleared.mapsReached, ElementsAre(2, 5, 9));
    EXPECT_FALSE(profile.environments[0].values.Any());

    const LookEditOutcome nothing = ClearLookValue(profile, LookValue::AoStrength, WorldScope(77));
    EXPECT_TRUE(nothing.applied);
    EXPECT_THAT(nothing.previousValues, ElementsAre(0));
}

TEST(LookEditingTest, ResetRemovesAnEntryTheSavedProfileNeverHad)
{
    LookProfileData profile;
    profile.defaults.Set(LookValue::BloomStrength, 2);
    profile.maps.push_back(Entry({4, 6}));
    profile.maps[0].values.Set(LookValue::BloomStrength, 0.1);
    LookProfileData saved;
    saved.defaults.Set(LookValue::BloomStrength, 0.9);

    const LookEditOutcome outcome = ResetLookValue(profile, saved, LookValue::BloomStrength, 6);
    EXPECT_TRUE(outcome.applied);
    EXPECT_THAT(outcome.previousValues, ElementsAre(0.1));
    EXPECT_THAT(outcome.mapsReached, ElementsAre(4, 6));
    EXPECT_THAT(profile.maps, IsEmpty());
    EXPECT_EQ(profile.defaults.Get(LookValue::BloomStrength), 0.9);
}

TEST(LookEditingTest, ResetRestoresTheSavedEntryValue)
{
    LookProfileData saved;
    saved.maps.push_back(Entry({8}, "Ridge"));
    saved.maps[0].values.Set(LookValue::CloudsCover, 0.2);
    LookProfileData profile;
    profile.defaults.Set(LookValue::CloudsCover, 0.7);

    const LookEditOutcome outcome = ResetLookValue(profile, saved, LookValue::CloudsCover, 8);
    EXPECT_TRUE(outcome.applied);
    EXPECT_THAT(outcome.previousValues, ElementsAre(0.7));
    EXPECT_THAT(outcome.mapsReached, ElementsAre(8));
    EXPECT_FALSE(profile.defaults.IsSet(LookValue::CloudsCover));  // profile-wide back to the saved state
    EXPECT_EQ(profile, saved);
}

TEST(LookEditingTest, ResetTouchesNoEnvironmentAndKeepsEntriesTheSavedProfileHas)
{
    LookProfileData profile = SharedProfile();
    profile.maps[0].values.Set(LookValue::AoStrength, 0.5);
    LookProfileData saved = SharedProfile();

    const LookEditOutcome outcome = ResetLookValue(profile, saved, LookValue::AoStrength, 9);
    EXPECT_TRUE(outcome.applied);
    EXPECT_THAT(outcome.previousValues, ElementsAre(0.5));
    EXPECT_EQ(profile, saved);
    EXPECT_EQ(profile.environments[0].values.Get(LookValue::AoStrength), 1);
}

TEST(LookEditingTest, ReplaceCommitsACopy)
{
    LookProfileData profile = SharedProfile();
    LookProfileData other = SharedProfile();
    other.maps[0].values.Set(LookValue::BloomStrength, 0.3);
    const LookEditOutcome outcome = ReplaceLookProfile(profile, other);
    EXPECT_TRUE(outcome.applied);
    EXPECT_FALSE(outcome.moodsChanged);
    EXPECT_THAT(outcome.mapsReached, IsEmpty());
    EXPECT_THAT(outcome.previousValues, IsEmpty());
    EXPECT_EQ(profile, other);

    LookProfileData broken;
    broken.maps.push_back(Entry({}));
    const LookEditOutcome refused = ReplaceLookProfile(profile, broken);
    ExpectRefused(refused);
    EXPECT_EQ(refused.message, "fatal: Look.json: maps[0]: has no maps");
    EXPECT_EQ(profile, other);
}

}  // namespace
