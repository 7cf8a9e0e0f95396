#include "Engine/Object/GoldText.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "Engine/Object/ShopWindowServices.h"

namespace {

std::wstring Gold(double amount, int decimals = 0)
{
    std::array<wchar_t, 64> buffer{};
    ConvertGold(amount, buffer.data(), buffer.size(), decimals);
    return buffer.data();
}

struct GoldCase {
    const char* name;
    double amount;
    int decimals;
    const wchar_t* expected;
};

constexpr GoldCase kGold[] = {
    {"Zero", 0, 0, L"0"},
    {"BelowThousand", 999, 0, L"999"},
    {"Thousand", 1000, 0, L"1,000"},
    {"ZeroPaddedGroup", 1005, 0, L"1,005"},
    {"Million", 1'000'000, 0, L"1,000,000"},
    {"SevenDigits", 1'234'567, 0, L"1,234,567"},
    {"LargestUnsigned", 4'294'967'295.0, 0, L"4,294,967,295"},
    {"WrapsAtTwoToThe32", 4'294'967'296.0 + 1000, 0, L"1,000"},
    {"FractionTruncated", 1234.99, 0, L"1,234"},
    {"Decimals", 12.5, 2, L"12.50"},
    {"DecimalsWithoutLeadingZeros", 3.0625, 3, L"3.62"},
    {"NotANumberIsZero", std::numeric_limits<double>::quiet_NaN(), 0, L"0"},
};

class ConvertGoldTest : public testing::TestWithParam<GoldCase> {};

TEST_P(ConvertGoldTest, WritesGroupsOfThree)
{
    const GoldCase& c = GetParam();
    EXPECT_EQ(Gold(c.amount, c.decimals), c.expected) << "amount " << c.amount;
}

INSTANTIATE_TEST_SUITE_P(Amounts, ConvertGoldTest, testing::ValuesIn(kGold),
                         [](const testing::TestParamInfo<GoldCase>& tpi) { return tpi.param.name; });

TEST(ConvertGoldBufferTest, NeverWritesPastTheBuffer)
{
    std::array<wchar_t, 8> buffer;
    buffer.fill(L'#');
    ConvertGold(1'234'567, buffer.data(), 5);
    EXPECT_EQ(std::wstring(buffer.data()), L"1,23");
    EXPECT_EQ(buffer[5], L'#');

    buffer.fill(L'#');
    ConvertGold(5, buffer.data(), 1);
    EXPECT_EQ(buffer[0], L'\0');
    EXPECT_EQ(buffer[1], L'#');

    ConvertGold(5, buffer.data(), 0);  // nothing written at all
    EXPECT_EQ(buffer[0], L'\0');
    ConvertGold(5, nullptr, 10);
}

struct Gold64Case {
    const char* name;
    std::int64_t amount;
    const wchar_t* expected;
};

constexpr Gold64Case kGold64[] = {
    {"Small", 999, L"999"},
    {"Negative", -5000, L"-5000"},
    {"TwoGroups", 999'999, L"999,999"},
    {"FiveGroups", 123'456'789'012'345, L"123,456,789,012,345"},
    {"SixGroups", 1'000'000'000'000'000, L"1,000,000,000,000,000"},
    {"LeadingGroupTakesTheRest", 9'223'372'036'854'775'807, L"9223,372,036,854,775,807"},
};

class ConvertGold64Test : public testing::TestWithParam<Gold64Case> {};

TEST_P(ConvertGold64Test, WritesGroupsOfThree)
{
    std::array<wchar_t, 64> buffer{};
    ConvertGold64(GetParam().amount, buffer.data(), buffer.size());
    EXPECT_EQ(std::wstring(buffer.data()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Amounts, ConvertGold64Test, testing::ValuesIn(kGold64),
                         [](const testing::TestParamInfo<Gold64Case>& tpi) { return tpi.param.name; });

class TaxGoldTest : public testing::Test {
protected:
    ~TaxGoldTest() override { Engine::Object::ResetShopWindowServices(); }
};

TEST_F(TaxGoldTest, ShopAndChaosTaxesAreAdded)
{
    Engine::Object::GetShopWindowServices().npcShopTaxRate = [] { return 3; };
    Engine::Object::GetShopWindowServices().chaosTaxRate = [] { return 40; };
    std::array<wchar_t, 32> buffer{};
    ConvertTaxGold(1000, buffer.data(), buffer.size());
    EXPECT_EQ(std::wstring(buffer.data()), L"1,030");
    ConvertChaosTaxGold(999'999, buffer.data(), buffer.size());
    EXPECT_EQ(std::wstring(buffer.data()), L"1,399,998");
}

TEST_F(TaxGoldTest, NoTaxEqualsPlainText)
{
    std::array<wchar_t, 32> taxed{};
    ConvertTaxGold(123'456, taxed.data(), taxed.size());
    EXPECT_EQ(std::wstring(taxed.data()), Gold(123'456));
}

TEST(TaxedAmountTest, TruncatesAndWrapsToThirtyTwoBits)
{
    EXPECT_EQ(Engine::Object::TaxedAmount(99, 3), 101U);  // 2.97 truncated
    EXPECT_EQ(Engine::Object::TaxedAmount(4'000'000'000U, 10), 105'032'704U);
}

TEST(GoldColorTest, ColourBySize)
{
    EXPECT_EQ(getGoldColor(10'000'000), 0xFF0000FFU);
    EXPECT_EQ(getGoldColor(9'999'999), 0xFF0096FFU);
    EXPECT_EQ(getGoldColor(1'000'000), 0xFF0096FFU);
    EXPECT_EQ(getGoldColor(999'999), 0xFF18C900U);
    EXPECT_EQ(getGoldColor(100'000), 0xFF18C900U);
    EXPECT_EQ(getGoldColor(99'999), 0xFF96DCFFU);
}

TEST(LevelGenerationTest, TierAndColour)
{
    struct Case {
        int level;
        int tier;
        std::uint32_t colour;
    };
    for (const Case& c : {Case{400, 300, 0xFFFF99FFU}, Case{300, 300, 0xFFFF99FFU}, Case{299, 200, 0xFFFFE6D2U},
                          Case{100, 100, 0xFF18C900U}, Case{50, 50, 0xFF0096FFU}, Case{49, 10, 0xFF0000FFU},
                          Case{-3, 10, 0xFF0000FFU}}) {
        std::uint32_t colour = 0;
        EXPECT_EQ(getLevelGeneration(c.level, &colour), c.tier) << "level " << c.level;
        EXPECT_EQ(colour, c.colour) << "level " << c.level;
    }
    EXPECT_EQ(getLevelGeneration(250, nullptr), 200);
}

}  // namespace
