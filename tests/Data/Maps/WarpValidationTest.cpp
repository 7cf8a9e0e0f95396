#include "Data/Maps/WarpValidation.h"

#include <gtest/gtest.h>

namespace {

using namespace Data::Maps;
using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;

constexpr const char* kFile = "Data/Maps/Warps.json";

Warp MakeWarp(int index, const char* name, const char* command)
{
    Warp warp;
    warp.index = index;
    warp.name = Data::LocalizedString(name);
    warp.command = command;
    return warp;
}

WarpItemMatch TagEntry(const char* tag, const char* exceptTag = "")
{
    WarpItemMatch match;
    match.kind = WarpItemMatchKind::Tag;
    match.tag = tag;
    match.exceptTag = exceptTag;
    return match;
}

WarpItemMatch ItemEntry(int group, int number)
{
    WarpItemMatch match;
    match.group = group;
    match.number = number;
    return match;
}

std::vector<ItemDataIssue> Validate(const WarpList& list)
{
    std::vector<ItemDataIssue> issues;
    ValidateWarps(list, kFile, issues);
    return issues;
}

std::string Describe(const std::vector<ItemDataIssue>& issues)
{
    std::string text;
    for (const auto& issue : issues)
        text += issue.ToString() + "\n";
    return text;
}

const std::string kSharedTail = " too: /move and the M window take the first of them";

TEST(WarpValidationTest, AClassGivenTwiceIsFatalAtEveryRepeat)
{
    WarpList list;
    list.classLevelDiscount = {{4, 1, 2}, {5, 1, 2}, {4, 1, 2}, {4, 1, 2}};
    const auto issues = Validate(list);
    ASSERT_EQ(issues.size(), 2U) << Describe(issues);
    for (std::size_t n = 0; n < 2; ++n) {
        EXPECT_EQ(issues[n].severity, ItemDataIssueSeverity::Fatal);
        EXPECT_EQ(issues[n].file, kFile);
        EXPECT_EQ(issues[n].message, "is the class of classLevelDiscount[0] too: each class has one");
    }
    EXPECT_EQ(issues[0].field, "classLevelDiscount[2].class");
    EXPECT_EQ(issues[1].field, "classLevelDiscount[3].class");
}

TEST(WarpValidationTest, DiscountNumeratorsThatDefeatTheLevelAreWarnings)
{
    WarpList list;
    list.classLevelDiscount = {{0, 0, 1}, {1, 0, 1000}, {2, 5, 3}, {3, 3, 3}};
    const auto issues = Validate(list);
    ASSERT_EQ(issues.size(), 3U) << Describe(issues);
    EXPECT_EQ(issues[0].field, "classLevelDiscount[0].numerator");
    EXPECT_EQ(issues[0].message, "is 0: the class needs no level for any warp");
    EXPECT_EQ(issues[1].field, "classLevelDiscount[1].numerator");
    EXPECT_EQ(issues[2].field, "classLevelDiscount[2].numerator");
    EXPECT_EQ(issues[2].message, "is more than the denominator: the class needs more level than the warps ask");
    EXPECT_EQ(issues[2].severity, ItemDataIssueSeverity::Warning);
}

TEST(WarpValidationTest, AnIndexGivenTwiceIsFatalAtTheLaterWarp)
{
    WarpList list;
    list.warps = {MakeWarp(7, "Zevida", "zevida"), MakeWarp(8, "Vodaro", "vodaro"), MakeWarp(7, "Rovadi", "rovadi")};
    const auto issues = Validate(list);
    ASSERT_EQ(issues.size(), 1U) << Describe(issues);
    EXPECT_EQ(issues[0].severity, ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(issues[0].field, "warps[2].index");
    EXPECT_EQ(issues[0].message, "7 is the index of warps[0] too: each warp needs its own");
}

struct SharedCase {
    const char* name;
    std::vector<Warp> warps;
    const char* field;
    std::string message;
};

class WarpSharedNameTest : public ::testing::TestWithParam<SharedCase> {};

TEST_P(WarpSharedNameTest, WarnsOnceAtTheLaterWarp)
{
    WarpList list;
    list.warps = GetParam().warps;
    const auto issues = Validate(list);
    ASSERT_EQ(issues.size(), 1U) << Describe(issues);
    EXPECT_EQ(issues[0].severity, ItemDataIssueSeverity::Warning);
    EXPECT_EQ(issues[0].field, GetParam().field);
    EXPECT_EQ(issues[0].message, GetParam().message);
}

Warp WithGerman(Warp warp, const char* text)
{
    warp.name.Set("de", text);
    return warp;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WarpSharedNameTest,
    ::testing::Values(
        SharedCase{"CommandInOtherCase", {MakeWarp(0, "Zevida", "zevida"), MakeWarp(1, "Rovadi", "ZEVIDA")},
                   "warps[1].command", "is the /move name of warps[0]" + kSharedTail},
        SharedCase{"CommandIsAGermanName",
                   {WithGerman(MakeWarp(0, "Zevida", "zevida"), "Zevidatal"), MakeWarp(1, "Rovadi", "zevidatal")},
                   "warps[1].command", "is a name of warps[0]" + kSharedTail},
        SharedCase{"GermanNames",
                   {WithGerman(MakeWarp(0, "Zevida", "zevida"), "Tal"), WithGerman(MakeWarp(1, "Rovadi", "rovadi"), "TAL")},
                   "warps[1].name.de", "is the name of warps[0]" + kSharedTail},
        SharedCase{"EnglishNameShownForGerman",
                   {WithGerman(MakeWarp(0, "Zevida", "zevida"), "Rovadi"), MakeWarp(1, "Rovadi", "rov")},
                   "warps[1].name.en",
                   "is the name (de, where the English name is shown) of warps[0]" + kSharedTail},
        SharedCase{"NameIsAnEarlierCommand", {MakeWarp(0, "Zevida", "Rovadi"), MakeWarp(1, "rovadi", "rovadi2")},
                   "warps[1].name.en", "is the /move name of warps[0]" + kSharedTail}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WarpValidationTest, AnEnglishClashHidesTheFallbackOne)
{
    WarpList list;
    list.warps = {WithGerman(MakeWarp(0, "Rovadi", "zevida"), "Rovadi"), MakeWarp(1, "Rovadi", "rov")};
    const auto issues = Validate(list);
    ASSERT_EQ(issues.size(), 1U) << Describe(issues);
    EXPECT_EQ(issues[0].field, "warps[1].name.en");
    EXPECT_EQ(issues[0].message, "is the name of warps[0]" + kSharedTail);
}

TEST(WarpValidationTest, ACommandSharedTwiceGivesOneWarningNamingTheFirst)
{
    WarpList list;
    list.warps = {MakeWarp(0, "A", "zud"), MakeWarp(1, "B", "zud"), MakeWarp(2, "C", "Zud")};
    const auto issues = Validate(list);
    ASSERT_EQ(issues.size(), 2U) << Describe(issues);
    EXPECT_EQ(issues[1].field, "warps[2].command");
    EXPECT_EQ(issues[1].message, "is the /move name of warps[0]" + kSharedTail);
}

struct TextCase {
    const char* name;
    std::string text;
    std::vector<std::string> messages;
};

class WarpNameTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(WarpNameTextTest, WarnsAboutLengthAndSpaces)
{
    WarpList list;
    list.warps = {MakeWarp(0, GetParam().text.c_str(), "zud")};
    const auto issues = Validate(list);
    ASSERT_EQ(issues.size(), GetParam().messages.size()) << Describe(issues);
    for (std::size_t n = 0; n < issues.size(); ++n) {
        EXPECT_EQ(issues[n].field, "warps[0].name.en");
        EXPECT_EQ(issues[n].message, GetParam().messages[n]);
    }
}

const std::string kLong = "is longer than 31 characters: the game cuts it";
const std::string kSpace = "has a space: /move takes the name as one word";

INSTANTIATE_TEST_SUITE_P(Cases, WarpNameTextTest,
                         ::testing::Values(TextCase{"ThirtyOne", std::string(31, 'a'), {}},
                                           TextCase{"ThirtyTwo", std::string(32, 'a'), {kLong}},
                                           TextCase{"WideCharacterCountsTwo", std::string(30, 'a') + "\xF0\x9F\x8C\x82",
                                                    {kLong}},
                                           TextCase{"ThirtyOneAccented", std::string(29, 'a') + "\xC3\xA4\xC3\xA4", {}},
                                           TextCase{"TwoWords", "Zevida Tal", {kSpace}},
                                           TextCase{"LongWithSpace", std::string(20, 'a') + " " + std::string(20, 'b'),
                                                    {kLong, kSpace}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WarpValidationTest, ChecksEveryLocaleTextAndTheCommand)
{
    WarpList list;
    list.warps = {WithGerman(MakeWarp(0, "Zevida", "zevida tal"), "Zevida Tal")};
    const auto issues = Validate(list);
    ASSERT_EQ(issues.size(), 2U) << Describe(issues);
    EXPECT_EQ(issues[0].field, "warps[0].name.de");
    EXPECT_EQ(issues[1].field, "warps[0].command");
    EXPECT_EQ(issues[1].message, kSpace);
}

TEST(WarpValidationTest, RepeatedAndSelfDefeatingItemEntriesAreWarnings)
{
    WarpList list;
    Warp warp = MakeWarp(0, "Zevida", "zevida");
    warp.needsOneOf = {TagEntry("flying"), ItemEntry(1, 2), TagEntry("mount"), TagEntry("flying"), ItemEntry(1, 2)};
    warp.notWith = {TagEntry("mount", "mount")};
    list.warps = {warp};
    const auto issues = Validate(list);
    ASSERT_EQ(issues.size(), 3U) << Describe(issues);
    EXPECT_EQ(issues[0].field, "warps[0].needsOneOf[3]");
    EXPECT_EQ(issues[0].message, "is needsOneOf[0] again");
    EXPECT_EQ(issues[1].field, "warps[0].needsOneOf[4]");
    EXPECT_EQ(issues[1].message, "is needsOneOf[1] again");
    EXPECT_EQ(issues[2].field, "warps[0].notWith[0].except");
    EXPECT_EQ(issues[2].message, "is the entry's own tag: the entry matches no item");
}

TEST(WarpValidationTest, ABlockedMessageWithoutEquipmentRulesIsNeverShown)
{
    WarpList list;
    Warp without = MakeWarp(0, "Zevida", "zevida");
    without.blockedMessage = "WarpBlockedByEquipment";
    Warp with = MakeWarp(1, "Rovadi", "rovadi");
    with.blockedMessage = "WarpBlockedByEquipment";
    with.notWith = {TagEntry("mount")};
    list.warps = {without, with};
    const auto issues = Validate(list);
    ASSERT_EQ(issues.size(), 1U) << Describe(issues);
    EXPECT_EQ(issues[0].field, "warps[0].blockedMessage");
    EXPECT_EQ(issues[0].message, "is never shown: the warp has no equipment rules (needsOneOf, notWith)");
}

TEST(WarpValidationTest, ItemEntriesTheItemListLacksAreErrors)
{
    WarpList list;
    Warp warp = MakeWarp(0, "Zevida", "zevida");
    warp.needsOneOf = {TagEntry("flying"), ItemEntry(13, 2)};
    WarpItemMatch wings;
    wings.kind = WarpItemMatchKind::Wings;
    warp.notWith = {wings, ItemEntry(0, 511), ItemEntry(12, 0)};
    list.warps = {MakeWarp(1, "Rovadi", "rovadi"), warp};
    std::vector<ItemDataIssue> issues;
    ValidateWarpItems(list, [](std::int32_t group, std::int32_t) { return group == 12; }, kFile, issues);
    ASSERT_EQ(issues.size(), 2U) << Describe(issues);
    EXPECT_EQ(issues[0].severity, ItemDataIssueSeverity::Error);
    EXPECT_EQ(issues[0].field, "warps[1].needsOneOf[1].item");
    EXPECT_EQ(issues[0].message, "names item (13, 2), which the item list does not have: the entry matches no item");
    EXPECT_EQ(issues[1].field, "warps[1].notWith[1].item");
}

TEST(WarpValidationTest, AnEmptyListGivesNoIssue)
{
    std::vector<ItemDataIssue> issues;
    ValidateWarps({}, kFile, issues);
    ValidateWarpItems({}, [](std::int32_t, std::int32_t) { return false; }, kFile, issues);
    EXPECT_TRUE(issues.empty());
}

}  // namespace
