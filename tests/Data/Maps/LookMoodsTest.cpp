#include "Data/Maps/LookMoods.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Data::Maps;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(LookMoodsTest, RowsMapOntoTheLastEightLookValues)
{
    EXPECT_EQ(MoodLookValue(0), LookValue::MoodBase);
    EXPECT_EQ(MoodLookValue(7), LookValue::MoodBrightScale);
    for (std::size_t row = 0; row < kLightMoodValueCount; ++row)
        EXPECT_EQ(std::string("mood.") + LightMoodValueInfos()[row].key, Info(MoodLookValue(row)).key);
    EXPECT_EQ(MoodOf(BuiltInLookValues()), LightMood{});
}

TEST(LookMoodsTest, ProfileWithoutOverridesGivesTheBuiltInMood)
{
    const LightMoodData moods = MoodsOf(LookProfileData{});
    EXPECT_EQ(moods, LightMoodData{});
}

TEST(LookMoodsTest, EnvironmentMoodReachesEveryWorldNamingIt)
{
    LookProfileData profile;
    EnvironmentLookOverrides dim{"dim", {}};
    dim.values.Set(LookValue::MoodSun, 0.5);
    profile.environments.push_back(dim);
    MapLookOverrides shared;
    shared.maps = {9, 4};
    shared.environment = 0;
    MapLookOverrides plain;
    plain.maps = {5};
    plain.values.Set(LookValue::BloomStrength, 1);  // not a mood value
    profile.maps = {shared, plain};

    const LightMoodData moods = MoodsOf(profile);
    EXPECT_EQ(moods.defaultMood, LightMood{});
    ASSERT_EQ(moods.maps.size(), 2u);
    EXPECT_EQ(moods.maps[0].world, 4);  // ascending world order
    EXPECT_EQ(moods.maps[1].world, 9);
    EXPECT_EQ(moods.maps[0].mood.sun, 0.5);
    EXPECT_THAT(moods.maps[0].isSet, ElementsAre(false, false, false, false, true, false, false, false));
}

TEST(LookMoodsTest, WorldsOutsideTheMapRangeNeverAppear)
{
    LookProfileData profile;
    MapLookOverrides far;
    far.maps = {300};
    far.values.Set(LookValue::MoodBase, 0.5);
    profile.maps.push_back(far);
    EXPECT_THAT(MoodsOf(profile).maps, IsEmpty());
}

TEST(LookMoodsTest, NaNMoodNeverEqualsTheDefault)
{
    LookProfileData profile;
    MapLookOverrides odd;
    odd.maps = {1};
    odd.values.Set(LookValue::MoodSun, std::nan(""));
    profile.maps.push_back(odd);
    const LightMoodData moods = MoodsOf(profile);
    ASSERT_EQ(moods.maps.size(), 1u);
    EXPECT_TRUE(moods.maps[0].isSet[4]);
}

TEST(LookMoodsTest, UpgradeWritesDefaultAndCreatesOrSharesEntries)
{
    LookProfileData profile;
    MapLookOverrides shared;
    shared.maps = {5, 6};
    shared.name = "Shore";
    shared.values.Set(LookValue::MoodSun, 0.1);
    profile.maps.push_back(shared);
    profile.defaults.Set(LookValue::MoodBase, 0.3);

    LightMoodData moods;
    moods.defaultMood.base = 0.7;
    moods.defaultMood.figures = 0.8;
    MapLightMood three;
    three.world = 3;
    three.mood = moods.defaultMood;
    three.mood.figures = 0.9;
    three.isSet[1] = true;
    MapLightMood six;
    six.world = 6;
    six.mood = moods.defaultMood;
    six.mood.sun = 0.2;
    six.mood.background = 0.4;  // not flagged: left as it is
    six.isSet[4] = true;
    moods.maps = {three, six};

    UpgradeLightMood(profile, moods);
    EXPECT_EQ(profile.defaults.Get(LookValue::MoodBase), 0.7);
    EXPECT_EQ(profile.defaults.Get(LookValue::MoodFigures), 0.8);
    EXPECT_EQ(profile.defaults.Get(LookValue::MoodShadowKeep), 0);
    EXPECT_EQ(profile.defaults.Get(LookValue::MoodBrightScale), 1);
    ASSERT_EQ(profile.maps.size(), 2u);
    EXPECT_EQ(profile.maps[0].values.Get(LookValue::MoodSun), 0.2);  // the shared entry of 5 and 6
    EXPECT_FALSE(profile.maps[0].values.IsSet(LookValue::MoodBackground));
    const MapLookOverrides& added = profile.maps[1];
    EXPECT_THAT(added.maps, ElementsAre(3));
    EXPECT_EQ(added.name, "");
    EXPECT_FALSE(added.environment.has_value());
    EXPECT_EQ(added.values.Get(LookValue::MoodFigures), 0.9);
    LookOverrides onlyFigures;
    onlyFigures.Set(LookValue::MoodFigures, 0.9);
    EXPECT_EQ(added.values, onlyFigures);
}

TEST(LookMoodsTest, UpgradeThenDeriveDropsEntriesRepeatingTheDefault)
{
    LightMoodData moods;
    moods.defaultMood.base = 0.6;
    moods.defaultMood.figures = 0.7;
    MapLightMood same;
    same.world = 2;
    same.mood = moods.defaultMood;
    same.isSet[0] = true;  // given in the file, but equal to the default
    MapLightMood darker;
    darker.world = 8;
    darker.mood = moods.defaultMood;
    darker.mood.sun = 0.3;
    darker.mood.base = 0.6;
    darker.isSet = {true, false, false, false, true, false, false, false};
    moods.maps = {same, darker};

    LookProfileData profile;
    UpgradeLightMood(profile, moods);
    const LightMoodData derived = MoodsOf(profile);
    EXPECT_EQ(derived.defaultMood, moods.defaultMood);
    ASSERT_EQ(derived.maps.size(), 1u);
    EXPECT_EQ(derived.maps[0].world, 8);
    EXPECT_THAT(derived.maps[0].isSet, ElementsAre(false, false, false, false, true, false, false, false));
}

}  // namespace
