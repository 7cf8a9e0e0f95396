#include "Engine/Object/Buff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Buff Holding(std::initializer_list<eBuffState> states)
{
    Buff buff;
    buff.RegisterBuff(states);
    return buff;
}

TEST(BuffTest, RegisteringAPresentStateKeepsSizeAndCountOne)
{
    Buff buff = Holding({7});
    buff.RegisterBuff(7);
    EXPECT_EQ(buff.GetBuffSize(), 1u);
    EXPECT_EQ(buff.GetBuffCount(7), 1u);
    buff.UnRegisterBuff(7);
    EXPECT_FALSE(buff.isBuff(7));
    EXPECT_FALSE(buff.isBuff());
}

TEST(BuffTest, PositionsFollowAscendingStateOrder)
{
    const Buff buff = Holding({90, 3, 41});
    EXPECT_EQ(buff.GetBuff(0), 3);
    EXPECT_EQ(buff.GetBuff(1), 41);
    EXPECT_EQ(buff.GetBuff(2), 90);
    EXPECT_EQ(buff.GetBuff(buff.GetBuffSize()), 0);
    EXPECT_EQ(buff.States(), (std::vector<eBuffState>{3, 41, 90}));
}

TEST(BuffTest, EmptySetAnswersZeroEverywhere)
{
    Buff buff;
    EXPECT_FALSE(buff.isBuff());
    EXPECT_EQ(buff.GetBuffCount(5), 0u);
    EXPECT_EQ(buff.GetBuff(0), 0);
    buff.UnRegisterBuff(5);  // absent: nothing changes
    EXPECT_EQ(buff.GetBuffSize(), 0u);
}

TEST(BuffTest, ListQueriesAndRemovals)
{
    Buff buff = Holding({1, 2, 3});
    EXPECT_TRUE(buff.isBuff({9, 8, 2}));
    EXPECT_FALSE(buff.isBuff({9, 8}));
    buff.UnRegisterBuff({1, 3, 77});
    EXPECT_EQ(buff.States(), (std::vector<eBuffState>{2}));
    buff.ClearBuff();
    EXPECT_FALSE(buff.isBuff());
}

struct TokenCase {
    const char* name;
    std::vector<eBuffState> before;
    eBuffState incoming;
    std::vector<eBuffState> after;
};

class BuffTokenTest : public testing::TestWithParam<TokenCase> {};

TEST_P(BuffTokenTest, FamilyMembersGiveWayToTheIncomingState)
{
    const TokenCase& c = GetParam();
    Buff buff;
    for (const eBuffState state : c.before)
        buff.RegisterBuff(state);
    buff.TokenBuff(c.incoming);
    EXPECT_EQ(buff.States(), c.after) << "incoming " << c.incoming;
}

INSTANTIATE_TEST_SUITE_P(
    Families, BuffTokenTest,
    testing::Values(TokenCase{"Family44TakesItsExtraMembers", {45, 89, 12}, 44, {12, 44}},
                    TokenCase{"MemberOnlyStateStartsNoRemoval", {40}, 87, {40, 87}},
                    TokenCase{"Family14", {14, 15, 16, 17, 18}, 16, {16, 18}},
                    TokenCase{"Family21", {21, 27, 28}, 24, {24, 28}},
                    TokenCase{"Family29ByState119", {29, 30, 31, 32}, 119, {32, 119}},
                    TokenCase{"Family40By101", {40, 88, 102, 43}, 101, {101}},
                    TokenCase{"Family50", {50, 54, 55}, 52, {52, 55}},
                    TokenCase{"OutsideEveryFamily", {14, 44}, 60, {14, 44, 60}},
                    TokenCase{"PresentIncomingStaysOnce", {22}, 22, {22}}),
    [](const testing::TestParamInfo<TokenCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(BuffTest, EqualBuffTypeNamesTheFirstMatchingState)
{
    Buff::SetBuffTypeSource([](eBuffState state, int& type, const wchar_t*& name) {
        if (state == 99)
            return false;  // unknown to the data
        type = state % 2;
        name = state == 5 ? L"Odd Five" : L"Other";
        return true;
    });
    wchar_t name[50] = L"untouched";
    EXPECT_FALSE(Buff().IsEqualBuffType(1, name));
    const Buff buff = Holding({8, 5, 7, 99});
    EXPECT_FALSE(buff.IsEqualBuffType(3, name));
    EXPECT_STREQ(name, L"untouched");
    EXPECT_TRUE(buff.IsEqualBuffType(1, name));
    EXPECT_STREQ(name, L"Odd Five");
    Buff::SetBuffTypeSource(nullptr);
    EXPECT_FALSE(buff.IsEqualBuffType(1, name));
}

TEST(BuffTest, MakeGivesAnEmptySharedSet)
{
    const auto buff = Buff::Make();
    ASSERT_NE(buff, nullptr);
    EXPECT_FALSE(buff->isBuff());
}

}  // namespace
