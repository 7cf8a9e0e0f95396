#include "Data/Maps/LookProfile.h"

#include <gtest/gtest.h>

namespace {

using namespace Data::Maps;

double At(const LookValues& values, LookValue value)
{
    return values[static_cast<std::size_t>(value)];
}

MapLookOverrides Entry(std::vector<std::int32_t> worlds, std::optional<std::uint64_t> environment = std::nullopt)
{
    MapLookOverrides entry;
    entry.maps = std::move(worlds);
    entry.environment = environment;
    return entry;
}

TEST(LookProfileTest, EmptyProfileGivesTheBuiltInValuesEverywhere)
{
    const LookProfileData profile;
    EXPECT_EQ(profile.ForWorld(0), BuiltInLookValues());
    EXPECT_EQ(profile.ForWorld(255), BuiltInLookValues());
    EXPECT_EQ(profile.ForEnvironment(0), BuiltInLookValues());
    EXPECT_EQ(profile.FindMap(3), nullptr);
}

TEST(LookProfileTest, LayersStackProfileWideEnvironmentThenEntry)
{
    LookProfileData profile;
    profile.defaults.Set(LookValue::BloomStrength, 1);
    EnvironmentLookOverrides dusk{"dusk", {}};
    dusk.values.Set(LookValue::BloomStrength, 0.2);
    dusk.values.Set(LookValue::AoStrength, 1);
    profile.environments.push_back(dusk);
    MapLookOverrides entry = Entry({3}, 0);
    entry.values.Set(LookValue::AoStrength, 0.5);
    profile.maps.push_back(entry);

    const LookValues three = profile.ForWorld(3);
    EXPECT_EQ(At(three, LookValue::BloomStrength), 0.2);
    EXPECT_EQ(At(three, LookValue::AoStrength), 0.5);
    const LookValues four = profile.ForWorld(4);
    EXPECT_EQ(At(four, LookValue::BloomStrength), 1);
    EXPECT_EQ(At(four, LookValue::AoStrength), 0);
    const LookValues ofDusk = profile.ForEnvironment(0);
    EXPECT_EQ(At(ofDusk, LookValue::AoStrength), 1);
    EXPECT_EQ(At(profile.ForEnvironment(5), LookValue::BloomStrength), 1);  // past the list: profile-wide only
}

TEST(LookProfileTest, EnvironmentPastTheListIsSkippedButOwnValuesApply)
{
    LookProfileData profile;
    MapLookOverrides entry = Entry({6}, 4);
    entry.values.Set(LookValue::SkyFill, 0.7);
    profile.maps.push_back(entry);
    EXPECT_EQ(At(profile.ForWorld(6), LookValue::SkyFill), 0.7);
}

TEST(LookProfileTest, FirstEntryListingAWorldDecides)
{
    LookProfileData profile;
    MapLookOverrides first = Entry({2, 7});
    first.values.Set(LookValue::CloudsCover, 0.1);
    MapLookOverrides second = Entry({7});
    second.values.Set(LookValue::CloudsCover, 0.9);
    profile.maps = {first, second};
    EXPECT_EQ(profile.FindMap(7), &profile.maps[0]);
    EXPECT_EQ(At(profile.ForWorld(7), LookValue::CloudsCover), 0.1);
    EXPECT_TRUE(profile.maps[0].Has(2));
    EXPECT_FALSE(profile.maps[1].Has(2));
}

TEST(LookProfileTest, ValueSetToItsDefaultStillHidesTheLayersBelow)
{
    LookOverrides none;
    LookValues values = BuiltInLookValues();
    values[0] = 42;
    none.ApplyTo(values);
    EXPECT_EQ(values[0], 42);
    EXPECT_FALSE(none.Any());

    LookProfileData profile;
    profile.defaults.Set(LookValue::SunShadow, 1);
    MapLookOverrides entry = Entry({9});
    entry.values.Set(LookValue::SunShadow, 0);  // the built-in default
    profile.maps.push_back(entry);
    EXPECT_TRUE(profile.maps[0].values.Any());
    EXPECT_EQ(At(profile.ForWorld(9), LookValue::SunShadow), 0);
    EXPECT_EQ(At(profile.ForWorld(8), LookValue::SunShadow), 1);
}

}  // namespace
