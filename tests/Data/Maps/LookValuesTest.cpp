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
