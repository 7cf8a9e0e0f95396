// The name and chat word filters: commands, blanks, the fixed name rules and
// the bounds of the two lists.

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "Core/Input/LegacyTextInput.h"
#include "I18N/GameTexts.h"
#include "Text/I18N/GameTexts.h"
#include "Scenes/Filters/WordFilters.h"

namespace {

class WordFiltersTest : public testing::Test {
protected:
    void SetUp() override { Scenes::Filters::ResetWordFiltersForTests(); }
    void TearDown() override
    {
        Scenes::Filters::ResetWordFiltersForTests();
        InputText[0][0] = L'\0';
        I18N::Game::Operation = L"Operation";
        I18N::Game::ORVIK = L"ORVIK";
    }

    static void AddWord(const wchar_t* word)
    {
        std::wcsncpy(AbuseFilter[AbuseFilterNumber++], word, kAbuseWordLength);
    }
    static void AddNameWord(const wchar_t* word)
    {
        std::wcsncpy(AbuseNameFilter[AbuseNameFilterNumber++], word, kAbuseWordLength);
    }
};

TEST_F(WordFiltersTest, CommandsPassTheChatFilterOnlyWithTheCommandFlag)
{
    AddWord(L"party");
    EXPECT_FALSE(CheckAbuseFilter(L"/party", true));
    EXPECT_TRUE(CheckAbuseFilter(L"/party", false));
    EXPECT_TRUE(CheckAbuseFilter(L"a party here", true));
}

TEST_F(WordFiltersTest, BlanksInTheTextDoNotHideAWord)
{
    AddWord(L"zorbit");
    AddNameWord(L"quelm");
    EXPECT_TRUE(CheckAbuseFilter(L"zo r  bit"));
    EXPECT_TRUE(CheckAbuseNameFilter(L"que lm"));
    EXPECT_FALSE(CheckAbuseFilter(L"Zorbit")) << "the comparison is case-sensitive";
    EXPECT_FALSE(CheckAbuseFilter(L"zo\tr bit")) << "only U+0020 is removed";
}

TEST_F(WordFiltersTest, OnlyTheCountedEntriesAreConsulted)
{
    std::wcsncpy(AbuseFilter[0], L"hidden", kAbuseWordLength);
    EXPECT_FALSE(CheckAbuseFilter(L"hidden"));
    AbuseFilterNumber = 1;
    EXPECT_TRUE(CheckAbuseFilter(L"hidden"));
    // A full-width entry has no terminator; it is read to its end and no further.
    for (int i = 0; i < kAbuseWordLength; ++i)
        AbuseNameFilter[0][i] = L'k';
    std::wcsncpy(AbuseNameFilter[1], L"z", kAbuseWordLength);
    AbuseNameFilterNumber = 1;
    EXPECT_TRUE(CheckAbuseNameFilter(std::wstring(20, L'k').c_str()));
    EXPECT_FALSE(CheckAbuseNameFilter(L"kkkz"));
}

TEST_F(WordFiltersTest, EmptyListsFindNothing)
{
    EXPECT_FALSE(CheckAbuseFilter(L"anything at all"));
    EXPECT_FALSE(CheckAbuseNameFilter(L"anything"));
    EXPECT_FALSE(CheckAbuseFilter(nullptr));
}

struct NameCase {
    const char* name;
    const wchar_t* text;
    bool refused;
};

class CheckNameTest : public WordFiltersTest, public testing::WithParamInterface<NameCase> {};

TEST_P(CheckNameTest, RefusesTheFixedForms)
{
    AddWord(L"grum");
    AddNameWord(L"vell");
    const NameCase& c = GetParam();
    std::wcsncpy(InputText[0], c.text, kLegacyInputTextLength - 1);
    EXPECT_EQ(CheckName(), c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CheckNameTest,
    testing::Values(NameCase{"TenPlainLetters", L"Abcdefghij", false}, NameCase{"NameFilterWord", L"Tovell", true},
                    NameCase{"ChatFilterWord", L"Agrumo", true}, NameCase{"Blank", L"Ab cd", true},
                    NameCase{"IdeographicBlank", L"Ab\u3000cd", true}, NameCase{"Dot", L"Ab.cd", true},
                    NameCase{"MiddleDot", L"Ab\u00B7cd", true}, NameCase{"TildeOperator", L"Ab\u223Ccd", true},
                    NameCase{"MakerWithDigit", L"Orvik2", true}, NameCase{"MakerMixedCase", L"xOrVikx", true},
                    NameCase{"MakerLower", L"orvik", true}, NameCase{"OtherMixedCaseAccepted", L"orVIK", false},
                    NameCase{"ReservedWord", L"MyOperation", true}, NameCase{"Empty", L"", false}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST_F(WordFiltersTest, TheReservedWordsFollowTheLanguage)
{
    I18N::Game::Operation = L"Betrieb";
    I18N::Game::ORVIK = L"Werkmeister";
    EXPECT_TRUE(Scenes::Filters::IsNameRefused(L"XBetrieb"));
    EXPECT_TRUE(Scenes::Filters::IsNameRefused(L"Werkmeister1"));
    EXPECT_FALSE(Scenes::Filters::IsNameRefused(L"Operation")) << "the built-in word no longer applies";
}

}  // namespace
