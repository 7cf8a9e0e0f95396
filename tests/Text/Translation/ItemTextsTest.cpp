#include "Text/Translation/ItemTexts.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Text/I18N/ItemTexts.h"
#include "Text/I18N/TextSlots.h"

namespace {

namespace ItemTexts = Data::Translation::ItemTexts;
using Data::Translation::ItemReference;

// Names group 14, number 13 in English and German; knows nothing else.
std::optional<std::string> JewelNames(const ItemReference& reference, std::string_view language)
{
    if (reference.group != 14 || reference.index != 13)
        return std::nullopt;
    return language == "de" ? "Juwel" : "Jewel";
}

class ItemTextsTest : public testing::Test {
protected:
    void TearDown() override { ItemTexts::SetNameResolver({}); }
};

TEST_F(ItemTextsTest, WithoutAResolverTextsStayAsWritten)
{
    EXPECT_EQ(ItemTexts::ExpandText("Bring {item:14,13} here", "en"), "Bring {item:14,13} here");
}

TEST_F(ItemTextsTest, ReplacesWhatTheResolverNamesOnly)
{
    ItemTexts::SetNameResolver(&JewelNames);
    EXPECT_EQ(ItemTexts::ExpandText("a {item:14,13} b", "de"), "a Juwel b");
    EXPECT_EQ(ItemTexts::ExpandText("{item:14,1x} then {item:14,13}.", "en"), "{item:14,1x} then Jewel.");
    EXPECT_EQ(ItemTexts::ExpandText("{item:1,1} and {item:14,13+2:gen}", "en"), "{item:1,1} and Jewel");
    EXPECT_EQ(ItemTexts::ExpandText("{item:14,13", "en"), "{item:14,13");
    EXPECT_EQ(ItemTexts::ExpandText("", "en"), "");
}

const wchar_t* g_slot = nullptr;
const std::array<const wchar_t*, I18N::LocaleCount> g_cells =
    I18N::Row<wchar_t>(L"Take {item:14,13}", L"Nimm {item:14,13}");
const I18N::ItemText g_texts[] = {{"Game", "Jewel test", &g_slot, &g_cells, 0b11u}};

TEST_F(ItemTextsTest, UiItemTextsShareOneStoredExpansion)
{
    g_slot = g_cells[0];
    EXPECT_FALSE(I18N::ExpandItemTexts(g_texts, 0));  // no resolver, no expander
    ItemTexts::SetNameResolver(&JewelNames);
    EXPECT_TRUE(I18N::ExpandItemTexts(g_texts, 0));
    const wchar_t* first = g_slot;
    EXPECT_STREQ(first, L"Take Jewel");
    g_slot = g_cells[0];
    EXPECT_TRUE(I18N::ExpandItemTexts(g_texts, 0));
    EXPECT_EQ(g_slot, first);
    EXPECT_TRUE(I18N::ExpandItemTexts(g_texts, 1));
    EXPECT_STREQ(g_slot, L"Nimm Juwel");
}

TEST_F(ItemTextsTest, AThrowingResolverShowsTheRawText)
{
    ItemTexts::SetNameResolver([](const ItemReference&, std::string_view) -> std::optional<std::string> {
        throw std::runtime_error("no item data");
    });
    g_slot = nullptr;
    EXPECT_TRUE(I18N::ExpandItemTexts(g_texts, 0));
    EXPECT_EQ(g_slot, g_cells[0]);
}

int g_heard = 0;
void Hear(void*) noexcept
{
    ++g_heard;
}

TEST_F(ItemTextsTest, RefreshWithoutChangesCallsNoObserver)
{
    ItemTexts::RegisterTextsChangedObserver(&Hear, nullptr);
    ItemTexts::RegisterTextsChangedObserver(&Hear, nullptr);
    ItemTexts::UnregisterTextsChangedObserver(&Hear, nullptr);
    ItemTexts::RegisterTextsChangedObserver(&Hear, &g_heard);
    g_heard = 0;
    EXPECT_FALSE(ItemTexts::Refresh());
    EXPECT_EQ(g_heard, 0);
    ItemTexts::UnregisterTextsChangedObserver(&Hear, &g_heard);
}

}  // namespace
