#include "Audio/AmbientSoundList.h"

#include <gtest/gtest.h>

namespace vaar::audio {
namespace {

TEST(AmbientSoundListTest, BuiltInListHasItsHundredEntries)
{
    const auto entries = ParseAmbientSoundList(AmbientSoundListText());
    ASSERT_EQ(entries.size(), 100u);
    EXPECT_EQ(entries.front(), "data/sound/awind.wav");
    EXPECT_EQ(entries.back(), "data/sound/dozre/zorodud_obelisk_occupy.wav");
}

TEST(AmbientSoundListTest, ParsesCommentsBlanksAndLineEnds)
{
    const auto entries = ParseAmbientSoundList("  Data\\Sound\\X.wav  # a comment\r\n\n# only a comment\n");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], "data/sound/x.wav");
    EXPECT_EQ(ParseAmbientSoundList("A.wav").size(), 1u);  // a last line without LF counts
    EXPECT_TRUE(ParseAmbientSoundList("").empty());
}

struct MatchCase {
    const char* name;
    const wchar_t* path;
    bool listed;
};

const MatchCase kMatchCases[] = {
    {"Backslashes", L"Data\\Sound\\AWIND.wav", true},
    {"Slashes", L"data/sound/awind.wav", true},
    {"TrailingBlank", L"Data/Sound/aWind.wav ", false},
    {"NotListed", L"Data/Sound/aWind2.wav", false},
    {"OutsideAscii", L"Data/Sound/aW\u00efnd.wav", false},
    {"Empty", L"", false},
    {"SubFolder", L"Data/Sound/Dovezez/DOVEZEZ_DESERT_ENV.WAV", true},
};

class AmbientMatchTest : public testing::TestWithParam<MatchCase> {};

TEST_P(AmbientMatchTest, MatchesIgnoringCaseAndSeparators)
{
    EXPECT_EQ(IsAmbientSoundPath(GetParam().path), GetParam().listed);
    EXPECT_EQ(ShouldSkipSoundLoad(GetParam().path), GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(Cases, AmbientMatchTest, testing::ValuesIn(kMatchCases), [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vaar::audio
