#include "Text/Translation/Internal/WordSearch.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using namespace Data::Translation;  // NOLINT(google-build-using-namespace)

TEST(WordSearchTest, ContinuesWordFollowsTheScriptRanges)
{
    for (const std::uint32_t c : {0x30u, 0x5Au, 0x61u, 0xC0u, 0xFFu, 0x24Fu, 0x3B1u, 0x430u, 0x52Fu, 0x1E00u, 0x1EFFu})
        EXPECT_TRUE(ContinuesWord(c)) << std::hex << c;
    for (const std::uint32_t c : {0x20u, 0x5Fu, 0x2Du, 0x80u, 0xBFu, 0xD7u, 0xF7u, 0x250u, 0x36Fu, 0x530u, 0x1F00u, 0x65E5u})
        EXPECT_FALSE(ContinuesWord(c)) << std::hex << c;
}

struct WordsCase {
    const char* name;
    std::string text;
    std::string words;
    bool found;
};

class HasWordsTest : public testing::TestWithParam<WordsCase> {};

TEST_P(HasWordsTest, NeedsABoundaryOnBothSides)
{
    EXPECT_EQ(HasWords(GetParam().text, GetParam().words), GetParam().found)
        << "text: " << GetParam().text << " words: " << GetParam().words;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HasWordsTest,
    testing::Values(WordsCase{"Start", "Sword of Tivaro", "Sword", true},
                    WordsCase{"Middle", "a (Sword), b", "Sword", true}, WordsCase{"End", "the Sword", "Sword", true},
                    WordsCase{"LetterBefore", "xSword", "Sword", false},
                    WordsCase{"DigitAfter", "Sword2", "Sword", false},
                    WordsCase{"LatinAccentAfter", "Sword\xC3\xA9", "Sword", false},
                    WordsCase{"CyrillicInsideWord", "\xD0\xBC\xD0\xB5\xD1\x87\xD0\xB0", "\xD0\xBC\xD0\xB5\xD1\x87",
                              false},
                    WordsCase{"JapaneseBetweenJapanese", "\xE3\x81\xAE\xE5\x89\xA3\xE3\x81\xA7", "\xE5\x89\xA3", true},
                    WordsCase{"LaterStandsAlone", "Swords and Sword", "Sword", true},
                    WordsCase{"EmptyText", "", "a", false}, WordsCase{"EmptyWords", "a", "", false},
                    WordsCase{"WordsLonger", "ab", "abc", false},
                    WordsCase{"CutSequenceAfterDecodesShort", std::string("Sword\xD0", 6), "Sword", true},
                    WordsCase{"LoneContinuationBefore", std::string("\x80Sword", 6), "Sword", true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(WordSearchTest, ItemNumberLeavesLevelAndCaseOut)
{
    EXPECT_EQ(ItemNumber(ItemReference{14, 25, 3, "gen"}), "(14,25)");
}

}  // namespace
