#include "Engine/Items/ItemOptionLines.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "Data/Localization/LocalizedString.h"
#include "Text/I18N/Locales.h"
#include "TooltipFixture.h"

namespace {

namespace OptionLines = Engine::Items::OptionLines;
using Engine::Items::Testing::TooltipFixture;
using Texts = std::map<std::string, Data::LocalizedString, std::less<>>;

constexpr wchar_t kUntouched = L'#';

class ItemOptionLinesTest : public testing::Test {
protected:
    ItemOptionLinesTest()
    {
        I18N::SetLocale("en");
        Engine::Items::GetItemTooltipServices().optionTexts = [this] { return &texts; };
        buffer.fill(kUntouched);
    }
    ~ItemOptionLinesTest() override { I18N::SetLocale("en"); }

    std::wstring Write(const char* id, int value, int divisor, std::size_t capacity = 100)
    {
        buffer.fill(kUntouched);
        buffer.back() = L'\0';
        last = OptionLines::Write(id, {value, divisor}, buffer.data(), capacity);
        return buffer.data();
    }

    TooltipFixture fixture;
    Texts texts;
    std::array<wchar_t, 101> buffer{};
    bool last = false;
};

struct Case {
    const char* name;
    const char* text;
    int value;
    int divisor;
    std::size_t capacity;
    const wchar_t* expected;
};

class ItemOptionLinesCaseTest : public ItemOptionLinesTest, public testing::WithParamInterface<Case> {};

TEST_P(ItemOptionLinesCaseTest, Writes)
{
    const Case& c = GetParam();
    texts.emplace("line", Data::LocalizedString(c.text));
    EXPECT_EQ(Write("line", c.value, c.divisor, c.capacity), c.expected) << c.name;
    EXPECT_TRUE(last) << c.name;
    const std::size_t length = std::wstring(c.expected).size();
    if (length + 1 < buffer.size())
        EXPECT_EQ(buffer[length + 1], kUntouched) << c.name << ": wrote past the terminator";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemOptionLinesCaseTest,
    testing::Values(Case{"value", "+{value} damage", 25, 0, 100, L"+25 damage"},
                    Case{"valueThenDivisor", "{value}% every {divisor}s", 3, 10, 100, L"3% every 10s"},
                    Case{"divisorThenValue", "every {divisor}s: {value}%", 3, 10, 100, L"every 10s: 3%"},
                    Case{"valueTwice", "{value} and {value}", 7, 0, 100, L"7 and 7"},
                    Case{"otherPlaceholderLiteral", "{level}: +{value}", 7, 0, 100, L"{level}: +7"},
                    Case{"negative", "{value} speed", -4, 0, 100, L"-4 speed"},
                    Case{"capacityFive", "+{value} damage", 1234, 0, 5, L"+123"},
                    Case{"capacityOne", "+{value} damage", 1234, 0, 1, L""},
                    Case{"syntaxFaultLeavesTheRestLiteral", "+{value} } {value}", 5, 0, 100, L"+5 } {value}"},
                    Case{"noPlaceholders", "Ignores armour", 5, 0, 100, L"Ignores armour"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(ItemOptionLinesTest, MissingIdOrZeroCapacityLeavesTheBufferUntouched)
{
    texts.emplace("line", Data::LocalizedString("+{value}"));
    EXPECT_EQ(Write("noSuchLine", 1, 0), std::wstring(100, kUntouched));
    EXPECT_FALSE(last);
    EXPECT_FALSE(OptionLines::Write("line", {1, 0}, buffer.data(), 0));
    EXPECT_EQ(buffer[0], kUntouched);
    Engine::Items::GetItemTooltipServices().optionTexts = [] { return static_cast<const Texts*>(nullptr); };
    EXPECT_FALSE(OptionLines::Write("line", {1, 0}, buffer.data(), 100));
}

TEST_F(ItemOptionLinesTest, SplitFormsLiveUntilTheItemDataReloads)
{
    Data::LocalizedString text("+{value} damage");
    text.Set("de", "+{value} Schaden");
    texts.emplace("line", text);
    EXPECT_EQ(Write("line", 1, 0), L"+1 damage");
    I18N::SetLocale("de");
    EXPECT_EQ(Write("line", 1, 0), L"+1 Schaden");

    // Both locales keep their split forms while the item data stays.
    texts.at("line") = Data::LocalizedString("changed {value}");
    EXPECT_EQ(Write("line", 2, 0), L"+2 Schaden");
    I18N::SetLocale("en");
    EXPECT_EQ(Write("line", 2, 0), L"+2 damage");

    TooltipFixture::Database().Build({});
    EXPECT_EQ(Write("line", 2, 0), L"changed 2");
}

}  // namespace
