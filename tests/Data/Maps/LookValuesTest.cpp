#include "Data/Maps/LookValues.h"

#include <gtest/gtest.h>

namespace {

using Data::Maps::LookValue;

TEST(LookValuesTest, FindLookValueMatchesKeysExactly)
{
    EXPECT_EQ(Data::Maps::FindLookValue("bloom.strength"), LookValue::BloomStrength);
    EXPECT_EQ(Data::Maps::FindLookValue("mood.brightScale"), LookValue::MoodBrightScale);
    EXPECT_FALSE(Data::Maps::FindLookValue("Bloom.Strength").has_value());
    EXPECT_FALSE(Data::Maps::FindLookValue("bloom.strength ").has_value());
    EXPECT_FALSE(Data::Maps::FindLookValue("").has_value());
    EXPECT_EQ(Data::Maps::FindLookValue("lighting.diffuse.scale"), LookValue::LightingDiffuseScale);
    EXPECT_FALSE(Data::Maps::FindLookValue("lighting.diffuse").has_value());
}

TEST(LookValuesTest, TableKeepsItsNumberedOrder)
{
    const auto infos = Data::Maps::LookValueInfos();
    EXPECT_STREQ(infos[26].key, "dynamic.flatSunShadow");
    EXPECT_STREQ(infos[32].key, "lighting.rim.sunFollow");
    EXPECT_STREQ(infos[33].key, "mood.base");
    EXPECT_STREQ(infos[40].key, "mood.brightScale");
    const auto& figures = Data::Maps::Info(static_cast<LookValue>(34));
    EXPECT_STREQ(figures.key, "mood.figures");
    EXPECT_EQ(figures.defaultValue, 1);
    EXPECT_EQ(figures.lowest, 0.2);
    EXPECT_EQ(figures.highest, 1);
}

TEST(LookValuesTest, BuiltInValuesHoldEachDefault)
{
    const Data::Maps::LookValues values = Data::Maps::BuiltInLookValues();
    EXPECT_EQ(values[static_cast<std::size_t>(LookValue::SunResolution)], 2048);
    EXPECT_EQ(values[static_cast<std::size_t>(LookValue::LightingRimStrength)], 0.35);
    EXPECT_EQ(values[static_cast<std::size_t>(LookValue::SunShadow)], 0);
    for (const auto& info : Data::Maps::LookValueInfos())
        EXPECT_EQ(values[static_cast<std::size_t>(info.value)], info.defaultValue) << info.key;
}

TEST(LookValuesTest, EveryDefaultLiesWithinItsRange)
{
    for (const auto& info : Data::Maps::LookValueInfos()) {
        EXPECT_LE(info.lowest, info.defaultValue) << info.key;
        EXPECT_LE(info.defaultValue, info.highest) << info.key;
        EXPECT_EQ(&Data::Maps::Info(info.value), &info) << info.key;
    }
    EXPECT_EQ(Data::Maps::Info(LookValue::SunResolution).highest, 4096);
}

}  // namespace
