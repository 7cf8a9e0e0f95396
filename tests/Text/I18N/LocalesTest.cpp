#include "Text/I18N/Locales.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Text/I18N/DialogTexts.h"
#include "Text/I18N/EditorTexts.h"
#include "Text/I18N/GameTexts.h"
#include "Text/I18N/ItemTexts.h"
#include "Text/I18N/MetadataTexts.h"

namespace {

class LocalesTest : public testing::Test {
protected:
    void TearDown() override
    {
        I18N::SetItemTextExpander(nullptr);
        I18N::SetLocale("en");
    }
};

TEST_F(LocalesTest, UnknownCodesSelectEnglish)
{
    for (const char* code : {"fr", "EN", "De", "", static_cast<const char*>(nullptr)}) {
        I18N::SetLocale("de");
        I18N::SetLocale(code);
        EXPECT_STREQ(I18N::GetCurrentLocale(), "en") << (code != nullptr ? code : "(null)");
        EXPECT_EQ(I18N::g_currentLocaleIndex, 0);
        EXPECT_STREQ(I18N::Metadata::TwoHand, "Two-Hand");
    }
}

TEST_F(LocalesTest, SetLocaleRewritesEverySlot)
{
    const wchar_t* englishText0 = I18N::Dialog::Text0;
    I18N::SetLocale("de");
    EXPECT_EQ(I18N::g_currentLocaleIndex, 1);
    EXPECT_STREQ(I18N::Dialog::Text0, L"Seid gegrüßt! Benötigt Ihr etwas?");
    EXPECT_STREQ(I18N::Game::AttackSpeedD, L"Angriffsgeschwindigkeit: %d");
    EXPECT_STREQ(I18N::Editor::SaveItems, "Gegenstände speichern");
    EXPECT_STREQ(I18N::Metadata::TwoHand, "Zweihändig");
    I18N::SetLocale("es");
    EXPECT_EQ(I18N::Dialog::Text0, englishText0);  // untranslated: the English text's very pointer
    EXPECT_STREQ(I18N::Metadata::Name, "Nombre");
    I18N::SetLocale("zh-TW");
    EXPECT_EQ(I18N::g_currentLocaleIndex, 11);
    EXPECT_STREQ(I18N::Editor::LookUsedBy0Maps, "Used by {0} maps");
}

TEST_F(LocalesTest, GameTextsStartInEnglishAndFallBackToIt)
{
    EXPECT_STREQ(I18N::Game::AboutRefinery, L"About refinery");
    EXPECT_STREQ(I18N::Game::AOEDamageDarkSideD, L"AOE Damage (Dark Side): %d%%");
    const wchar_t* english = I18N::Game::AccountLoggedInElsewhere;
    I18N::SetLocale("ja");
    EXPECT_EQ(I18N::Game::AccountLoggedInElsewhere, english);
    EXPECT_STREQ(I18N::Game::AttackSpeedD, L"Attack speed: %d");
}

TEST_F(LocalesTest, EveryCellOfEveryTableIsSet)
{
    for (const auto& row : I18N::Dialog::Rows())
        for (const wchar_t* text : row.texts)
            EXPECT_NE(text, nullptr);
    for (const auto& row : I18N::Editor::Rows())
        for (const char* text : row.texts)
            EXPECT_NE(text, nullptr);
    for (const auto& row : I18N::Game::Rows())
        EXPECT_EQ(*row.slot, row.texts[0]);
    for (const auto& row : I18N::Metadata::Rows())
        EXPECT_EQ(*row.slot, row.texts[0]);
}

TEST_F(LocalesTest, LocaleIndexAndDisplayNames)
{
    ASSERT_EQ(I18N::GetAvailableLocales().size(), 12u);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(I18N::LocaleIndex(I18N::GetAvailableLocales()[i]), static_cast<int>(i));
    EXPECT_EQ(I18N::LocaleIndex("zh-cn"), -1);
    EXPECT_EQ(I18N::LocaleIndex(nullptr), -1);
    EXPECT_STREQ(I18N::GetLanguageDisplayName("uk"), "Українська");
    EXPECT_STREQ(I18N::GetLanguageDisplayName("zh-CN"), "简体中文");
    EXPECT_STREQ(I18N::GetLanguageDisplayName(nullptr), "");
    const char* unknown = "fr";
    EXPECT_EQ(I18N::GetLanguageDisplayName(unknown), unknown);
}

struct Heard {
    std::vector<std::string> events;
    static void Note(void* user) noexcept
    {
        auto* heard = static_cast<Heard*>(user);
        heard->events.push_back(std::string(I18N::GetCurrentLocale()) + ":" + I18N::Metadata::TwoHand);
    }
    static void NoteAndLeave(void* user) noexcept
    {
        Note(user);
        I18N::UnregisterLocaleObserver(&NoteAndLeave, user);
    }
};

TEST_F(LocalesTest, ObserversHearEverySwitchAfterTheSlotsChanged)
{
    Heard heard;
    I18N::RegisterLocaleObserver(&Heard::Note, &heard);
    I18N::RegisterLocaleObserver(&Heard::Note, &heard);
    I18N::RegisterLocaleObserver(nullptr, &heard);
    I18N::SetLocale("de");
    I18N::SetLocale("de");
    EXPECT_EQ(heard.events, (std::vector<std::string>{"de:Zweihändig", "de:Zweihändig"}));
    I18N::UnregisterLocaleObserver(&Heard::Note, &heard);
    I18N::SetLocale("es");
    EXPECT_EQ(heard.events.size(), 2u);
}

TEST_F(LocalesTest, AnObserverMayLeaveWhileNotified)
{
    Heard leaving;
    Heard staying;
    I18N::RegisterLocaleObserver(&Heard::NoteAndLeave, &leaving);
    I18N::RegisterLocaleObserver(&Heard::Note, &staying);
    I18N::SetLocale("pl");
    I18N::SetLocale("ru");
    EXPECT_EQ(leaving.events.size(), 1u);
    EXPECT_EQ(staying.events.size(), 2u);
    I18N::UnregisterLocaleObserver(&Heard::Note, &staying);
}

// A local item text table: English and German cells, German translated.
const wchar_t* g_slot = nullptr;
const std::array<const wchar_t*, I18N::LocaleCount> g_cells =
    I18N::Row<wchar_t>(L"{item:14,13}", L"de {item:14,13}");
std::vector<int> g_languages;

const wchar_t* Expand(const wchar_t* text, int localeIndex) noexcept
{
    g_languages.push_back(localeIndex);
    static const std::wstring expanded = L"Jewel";
    return std::wstring_view(text) == L"{item:14,13}" ? expanded.c_str() : nullptr;
}

TEST_F(LocalesTest, ItemTextsAreExpandedInTheirOwnLanguageOrInEnglish)
{
    const I18N::ItemText texts[] = {{"Game", "Jewel", &g_slot, &g_cells, 0b11u}};
    g_slot = g_cells[0];
    EXPECT_FALSE(I18N::ExpandItemTexts(texts, 0));  // no expander: the raw text stays
    I18N::SetItemTextExpander(&Expand);
    EXPECT_TRUE(I18N::ExpandItemTexts(texts, 0));
    EXPECT_STREQ(g_slot, L"Jewel");
    EXPECT_FALSE(I18N::ExpandItemTexts(texts, 0));
    EXPECT_TRUE(I18N::ExpandItemTexts(texts, 1));
    EXPECT_EQ(g_slot, g_cells[1]);  // the expander kept it: null result
    EXPECT_TRUE(I18N::ExpandItemTexts(texts, 5));
    EXPECT_STREQ(g_slot, L"Jewel");
    EXPECT_EQ(g_languages, (std::vector<int>{0, 0, 1, 0}));  // Polish has no translation: English
}

}  // namespace
