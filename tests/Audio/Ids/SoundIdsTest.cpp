#include "Audio/Ids/SoundIds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Audio::SoundIds::Find;
using Audio::SoundIds::NameOf;
using Audio::SoundIds::Names;

struct FindCase {
    const char* name;
    const char* text;
    int expected;  // -1: none
};

const FindCase kFindCases[] = {
    {"Click", "SOUND_CLICK01", 25},
    {"LowerCaseIsNotAName", "sound_click01", -1},
    {"OneTrailingUnderscore", "SOUND_MONSTER_YETI1_", 315},
    {"NoTrailingUnderscore", "SOUND_MONSTER_YETI1", 278},
    {"TwoTrailingUnderscores", "SOUND_MONSTER_YETI1__", 333},
    {"ThreeTrailingUnderscores", "SOUND_MONSTER_YETI1___", 341},
    {"FourTrailingUnderscores", "SOUND_MONSTER_YETI1____", -1},
    {"MisspeltAsListed", "SOUND_EXPLOTION01", 64},
    {"MisspeltSummon", "SOUND_SUMMOM_RARGLE", 799},
    {"MisspeltDeath", "SOUND_PKFIELD_BLOODASSASSIN_DEDTH", 874},
    {"First", "SOUND_WIND01", 0},
    {"Last", "SOUND_DOVEZEZ_RURAZIRARO_ENV", 976},
    {"Empty", "", -1},
    {"Prefix", "SOUND_", -1},
    {"LeadingBlank", " SOUND_CLICK01", -1},
};

class SoundIdsFindTest : public testing::TestWithParam<FindCase> {};

TEST_P(SoundIdsFindTest, FindsExactNamesOnly)
{
    const FindCase& c = GetParam();
    const auto got = Find(c.text);
    if (c.expected < 0) {
        EXPECT_FALSE(got.has_value()) << c.text << " gave " << (got ? static_cast<int>(*got) : -1);
    } else {
        ASSERT_TRUE(got.has_value()) << c.text;
        EXPECT_EQ(static_cast<int>(*got), c.expected) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundIdsFindTest, testing::ValuesIn(kFindCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SoundIdsTest, NameOfGivesNamesAndEmptyForUnnamedIds)
{
    EXPECT_EQ(NameOf(SOUND_CLICK01), "SOUND_CLICK01");
    EXPECT_EQ(NameOf(static_cast<ESound>(976)), "SOUND_DOVEZEZ_RURAZIRARO_ENV");
    EXPECT_TRUE(NameOf(static_cast<ESound>(24)).empty());
    EXPECT_TRUE(NameOf(Audio::kFirstSoundNumber).empty());
    EXPECT_TRUE(NameOf(static_cast<ESound>(-1)).empty());
}

TEST(SoundIdsTest, TableHoldsEveryNamedIdOnceInAscendingOrder)
{
    const auto names = Names();
    ASSERT_EQ(names.size(), 894u);
    std::set<std::string_view> seen;
    int previous = -1;
    for (const auto& entry : names) {
        EXPECT_GT(static_cast<int>(entry.id), previous) << entry.name;
        EXPECT_LT(static_cast<int>(entry.id), Audio::kBuiltInSoundCount) << entry.name;
        EXPECT_TRUE(entry.name.starts_with("SOUND_")) << entry.name;
        EXPECT_TRUE(seen.insert(entry.name).second) << entry.name;
        previous = entry.id;
        // Both directions agree for every entry.
        EXPECT_EQ(Find(entry.name), entry.id) << entry.name;
        EXPECT_EQ(NameOf(entry.id), entry.name);
    }
}

TEST(SoundIdsTest, UnnamedBuiltInIdsHaveNoName)
{
    const int unnamed[] = {24, 43, 59, 79, 98, 101, 104, 154, 155, 163, 209, 224, 328, 332, 384, 447, 449};
    for (int id : unnamed) {
        EXPECT_TRUE(NameOf(static_cast<ESound>(id)).empty()) << id;
    }
}

TEST(SoundIdsTest, NumberRangeConstants)
{
    EXPECT_EQ(static_cast<int>(Audio::kFirstSoundNumber), 977);
    EXPECT_EQ(static_cast<int>(Audio::kLastSoundNumber), 17360);
    EXPECT_EQ(static_cast<int>(Audio::kNoSoundNumber), 17361);
}

}  // namespace
