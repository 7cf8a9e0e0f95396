#include "Data/Maps/WarpsJson.h"

#include <gtest/gtest.h>

#include "Data/Items/ItemEnums.h"

namespace {

using namespace Data::Maps;
using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;
using Data::Items::ItemTag;

constexpr const char* kFile = "Data/Maps/Warps.json";

struct ReadOutcome {
    WarpList list;
    std::vector<ItemDataIssue> issues;
};

ReadOutcome Read(std::string_view text)
{
    ReadOutcome out;
    ReadWarpsJson(text, kFile, out.list, out.issues);
    return out;
}

std::string Describe(const std::vector<ItemDataIssue>& issues)
{
    std::string text;
    for (const auto& issue : issues)
        text += issue.ToString() + "\n";
    return text;
}

// A warp object with `extra` members added after the required ones.
std::string WarpWith(const std::string& extra, int index = 1)
{
    std::string text = R"({"index": )" + std::to_string(index) +
                       R"(, "name": "Zevida", "command": "zevida", "level": 10, "zud": 2000, "gate": 17)";
    if (!extra.empty())
        text += ", " + extra;
    return text + "}";
}

std::string FileWith(const std::string& warps, const std::string& discounts = "")
{
    std::string text = R"({"formatVersion": 1, )";
    if (!discounts.empty())
        text += R"("classLevelDiscount": [)" + discounts + "], ";
    return text + R"("warps": [)" + warps + "]}";
}

ItemTag Tag(const char* name)
{
    return ItemTag{*Data::Items::FindEnumValue(Data::Items::GetEnumNames(ItemTag{}), name)};
}

TEST(WarpsJsonTest, ReadsTheRequiredFieldsWithTheirDefaults)
{
    const auto out = Read(FileWith(WarpWith("")));
    ASSERT_TRUE(out.issues.empty()) << Describe(out.issues);
    ASSERT_EQ(out.list.warps.size(), 1U);
    const Warp& warp = out.list.warps[0];
    EXPECT_EQ(warp.index, 1);
    EXPECT_EQ(warp.name.text, "Zevida");
    EXPECT_EQ(warp.command, "zevida");
    EXPECT_EQ(warp.level, 10);
    EXPECT_EQ(warp.zud, 2000);
    EXPECT_EQ(warp.gate, 17);
    EXPECT_FALSE(warp.noClassDiscount);
    EXPECT_EQ(warp.minMasterLevel, 0);
    EXPECT_EQ(warp.minResets, 0);
    EXPECT_FALSE(warp.pvpServersOnly);
    EXPECT_FALSE(warp.dudeOnly);
    EXPECT_TRUE(warp.needsOneOf.empty());
    EXPECT_TRUE(warp.notWith.empty());
    EXPECT_EQ(warp.blockedMessage, "");
    EXPECT_TRUE(out.list.classLevelDiscount.empty());
}

TEST(WarpsJsonTest, ReadsEveryOptionalFieldAndResolvesTheTags)
{
    const auto out = Read(FileWith(
        std::string(R"({"index": 1, "name": {"en": "Rovadi", "de": "Rovadia"}, "command": "rovadi", "level": 10,
                 "zud": 2000, "gate": 17, "noClassDiscount": true, "minMasterLevel": 5,
                 "minResets": 2147483647, "pvpServersOnly": true, "dudeOnly": false,
                 "needsOneOf": [{"wings": true}, {"tag": "flying", "except": {"tag": "mount"}}, {"item": {"group": 13, "number": 2}}],
                 "notWith": [{"tag": "hornMount"}], "blockedMessage": "YouCanEnterRovadiOnlyWithWingsZorivadVozuver"})"),
        R"({"class": "vudoDado", "numerator": 2, "denominator": 3})"));
    ASSERT_TRUE(out.issues.empty()) << Describe(out.issues);
    ASSERT_EQ(out.list.classLevelDiscount, (std::vector<ClassLevelDiscount>{{4, 2, 3}}));
    ASSERT_EQ(out.list.warps.size(), 1U);
    const Warp& warp = out.list.warps[0];
    EXPECT_EQ(warp.name.text, "Rovadi");
    EXPECT_EQ(warp.name.Get("de"), "Rovadia");
    EXPECT_TRUE(warp.noClassDiscount);
    EXPECT_EQ(warp.minMasterLevel, 5);
    EXPECT_EQ(warp.minResets, 2147483647);
    EXPECT_TRUE(warp.pvpServersOnly);
    ASSERT_EQ(warp.needsOneOf.size(), 3U);
    EXPECT_EQ(warp.needsOneOf[0].kind, WarpItemMatchKind::Wings);
    EXPECT_EQ(warp.needsOneOf[1].kind, WarpItemMatchKind::Tag);
    EXPECT_EQ(warp.needsOneOf[1].tag, "flying");
    EXPECT_EQ(warp.needsOneOf[1].exceptTag, "mount");
    EXPECT_EQ(warp.needsOneOf[1].resolvedTag, Tag("flying"));
    EXPECT_EQ(warp.needsOneOf[1].resolvedExceptTag, Tag("mount"));
    EXPECT_EQ(warp.needsOneOf[2].kind, WarpItemMatchKind::Item);
    EXPECT_EQ(warp.needsOneOf[2].group, 13);
    EXPECT_EQ(warp.needsOneOf[2].number, 2);
    ASSERT_EQ(warp.notWith.size(), 1U);
    EXPECT_EQ(warp.notWith[0].resolvedTag, Tag("hornMount"));
    EXPECT_EQ(warp.blockedMessage, "YouCanEnterRovadiOnlyWithWingsZorivadVozuver");
}

struct WarpCase {
    const char* name;
    std::string warp;  // the second warp of the file; the first and third are good
    const char* field;
    std::string message;
};

class WarpsJsonWarpTest : public ::testing::TestWithParam<WarpCase> {};

TEST_P(WarpsJsonWarpTest, LeavesTheWarpOutWithOneFatalIssueAndReadsTheNext)
{
    const WarpCase& c = GetParam();
    const auto out = Read(FileWith(WarpWith("", 0) + ", " + c.warp + ", " + WarpWith("", 2)));
    ASSERT_EQ(out.issues.size(), 1U) << c.warp << "\n" << Describe(out.issues);
    EXPECT_EQ(out.issues[0].severity, ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(out.issues[0].file, kFile);
    EXPECT_EQ(out.issues[0].group, -1);
    EXPECT_EQ(out.issues[0].index, -1);
    EXPECT_EQ(out.issues[0].field, c.field);
    EXPECT_EQ(out.issues[0].message, c.message);
    ASSERT_EQ(out.list.warps.size(), 2U);
    EXPECT_EQ(out.list.warps[1].index, 2);
}

const std::string kEntryForm =
    R"(must be {"item": {"group": 13, "number": 2}}, {"tag": "flying"} (with "except": {"tag": "..."} if needed) or {"wings": true})";
const std::string kEnglishName = R"(must have an English name ("en"), which the other languages fall back to)";

INSTANTIATE_TEST_SUITE_P(
    Cases, WarpsJsonWarpTest,
    ::testing::Values(
        WarpCase{"NotAnObject", "[]", "warps[1]", "must be an object with index, name and command"},
        WarpCase{"NoIndex", R"({"name": "A", "command": "a", "level": 1, "zud": 1, "gate": 1, "extra": 1})",
                 "warps[1].index", "missing"},
        WarpCase{"IndexOutOfRange", WarpWith(R"("index": 65536)"), "warps[1].index",
                 "must be a whole number from 0 to 65535"},
        WarpCase{"LevelWithFraction", WarpWith(R"("level": 10.0)"), "warps[1].level",
                 "must be a whole number from 0 to 65535"},
        WarpCase{"ZudTooLarge", WarpWith(R"("zud": 2147483648)"), "warps[1].zud",
                 "must be a whole number from 0 to 2147483647"},
        WarpCase{"NegativeGate", WarpWith(R"("gate": -1)"), "warps[1].gate", "must be a whole number from 0 to 65535"},
        WarpCase{"NoName", R"({"index": 1, "command": "a", "level": 1, "zud": 1, "gate": 1, "unknown": 3})",
                 "warps[1].name", "missing"},
        WarpCase{"NameNotAText", WarpWith(R"("name": 5)"), "warps[1].name",
                 "must be a text or an object of texts by language"},
        WarpCase{"NameMemberNotAText", WarpWith(R"("name": {"en": "A", "de": 3})"), "warps[1].name.de",
                 "must be a text"},
        WarpCase{"OnlyAGermanName", WarpWith(R"("name": {"de": "Zevida"})"), "warps[1].name", kEnglishName},
        WarpCase{"EmptyName", WarpWith(R"("name": "")"), "warps[1].name", kEnglishName},
        WarpCase{"EmptyCommand", WarpWith(R"("command": "")"), "warps[1].command",
                 "missing or not a text: the name /move takes"},
        WarpCase{"CommandNotAText", WarpWith(R"("command": 1)"), "warps[1].command",
                 "missing or not a text: the name /move takes"},
        WarpCase{"FlagNotABoolean", WarpWith(R"("noClassDiscount": 1)"), "warps[1].noClassDiscount",
                 "must be true or false"},
        WarpCase{"DudeOnlyNotABoolean", WarpWith(R"("dudeOnly": "yes")"), "warps[1].dudeOnly", "must be true or false"},
        WarpCase{"MasterLevelOutOfRange", WarpWith(R"("minMasterLevel": 70000)"), "warps[1].minMasterLevel",
                 "must be a whole number from 0 to 65535"},
        WarpCase{"ResetsNegative", WarpWith(R"("minResets": -3)"), "warps[1].minResets",
                 "must be a whole number from 0 to 2147483647"},
        WarpCase{"ItemListNotAList", WarpWith(R"("needsOneOf": {"wings": true})"), "warps[1].needsOneOf",
                 "must be a list of items, each " + kEntryForm},
        WarpCase{"EntryNotAnObject", WarpWith(R"("notWith": ["flying"])"), "warps[1].notWith[0]", kEntryForm},
        WarpCase{"TagAndWings", WarpWith(R"("needsOneOf": [{"wings": true}, {"tag": "flying", "wings": true}])"),
                 "warps[1].needsOneOf[1]", kEntryForm},
        WarpCase{"OnlyExcept", WarpWith(R"("needsOneOf": [{"except": {"tag": "mount"}}])"), "warps[1].needsOneOf[0]",
                 kEntryForm},
        WarpCase{"NoKind", WarpWith(R"("needsOneOf": [{}])"), "warps[1].needsOneOf[0]", kEntryForm},
        WarpCase{"WingsFalse", WarpWith(R"("needsOneOf": [{"wings": false}])"), "warps[1].needsOneOf[0].wings",
                 "must be true"},
        WarpCase{"EmptyTag", WarpWith(R"("needsOneOf": [{"tag": ""}])"), "warps[1].needsOneOf[0].tag",
                 "must be the name of an item tag, as the item files write it"},
        WarpCase{"ExceptWithSecondKey",
                 WarpWith(R"("needsOneOf": [{"tag": "flying", "except": {"tag": "mount", "x": 1}}])"),
                 "warps[1].needsOneOf[0].except", R"(must be {"tag": "..."})"},
        WarpCase{"ExceptTagNotAText", WarpWith(R"("notWith": [{"tag": "flying", "except": {"tag": 4}}])"),
                 "warps[1].notWith[0].except.tag", "must be the name of an item tag, as the item files write it"},
        WarpCase{"ItemWithoutNumber", WarpWith(R"("needsOneOf": [{"item": {"group": 13}}])"),
                 "warps[1].needsOneOf[0].item", R"(must be {"group": 13, "number": 2})"},
        WarpCase{"ItemGroupOutOfRange", WarpWith(R"("needsOneOf": [{"item": {"group": 16, "number": 2}}])"),
                 "warps[1].needsOneOf[0].item.group", "must be a whole number from 0 to 15"},
        WarpCase{"ItemNumberOutOfRange", WarpWith(R"("needsOneOf": [{"item": {"group": 1, "number": 512}}])"),
                 "warps[1].needsOneOf[0].item.number", "must be a whole number from 0 to 511"},
        WarpCase{"BlockedMessageNotAText", WarpWith(R"("blockedMessage": 2)"), "warps[1].blockedMessage",
                 "must be the key of a game text"}),
    [](const auto& info) { return std::string(info.param.name); });

struct WarningCase {
    const char* name;
    std::string warp;
    const char* field;
    std::string message;
};

class WarpsJsonWarningTest : public ::testing::TestWithParam<WarningCase> {};

TEST_P(WarpsJsonWarningTest, KeepsTheWarpWithOneWarning)
{
    const WarningCase& c = GetParam();
    const auto out = Read(FileWith(c.warp));
    ASSERT_EQ(out.issues.size(), 1U) << Describe(out.issues);
    EXPECT_EQ(out.issues[0].severity, ItemDataIssueSeverity::Warning);
    EXPECT_EQ(out.issues[0].field, c.field);
    EXPECT_EQ(out.issues[0].message, c.message);
    EXPECT_EQ(out.list.warps.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WarpsJsonWarningTest,
    ::testing::Values(
        WarningCase{"UnknownWarpKey", WarpWith(R"("colour": "red")"), "warps[0].colour", "unknown field, ignored"},
        WarningCase{"UnknownEntryKey", WarpWith(R"("notWith": [{"wings": true, "note": 1}])"), "warps[0].notWith[0].note",
                    "unknown field, ignored"},
        WarningCase{"UnknownItemKey", WarpWith(R"("notWith": [{"item": {"group": 1, "number": 2, "level": 3}}])"),
                    "warps[0].notWith[0].item.level", "unknown field, ignored"},
        WarningCase{"TagInOtherCase", WarpWith(R"("needsOneOf": [{"tag": "Flying"}])"), "warps[0].needsOneOf[0].tag",
                    "\"Flying\" is no item tag (" +
                        Data::Items::JoinEnumNames(Data::Items::GetEnumNames(ItemTag{})) +
                        "): it matches no item"},
        WarningCase{"UnknownBlockedMessage", WarpWith(R"("blockedMessage": "NoWay")"), "warps[0].blockedMessage",
                    "\"NoWay\" is no warp message (WarpBlockedByEquipment, YouCannotGoToVirivaWhileRidingAUnicorn, "
                    "YouCanEnterRovadiOnlyWithWingsZorivadVozuver): the general one is shown"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WarpsJsonTest, AnUnknownTagIsKeptUnresolved)
{
    const auto out = Read(FileWith(WarpWith(R"("needsOneOf": [{"tag": "Flying", "except": {"tag": "nothing"}}])")));
    ASSERT_EQ(out.list.warps.size(), 1U);
    const WarpItemMatch& match = out.list.warps[0].needsOneOf[0];
    EXPECT_EQ(match.tag, "Flying");
    EXPECT_FALSE(match.resolvedTag.has_value());
    EXPECT_FALSE(match.resolvedExceptTag.has_value());
    EXPECT_EQ(out.issues.size(), 2U) << Describe(out.issues);
}

TEST(WarpsJsonTest, AnEmptyBlockedMessageIsStoredWithoutWarning)
{
    const auto out = Read(FileWith(WarpWith(R"("blockedMessage": "")")));
    EXPECT_TRUE(out.issues.empty()) << Describe(out.issues);
    ASSERT_EQ(out.list.warps.size(), 1U);
}

TEST(WarpsJsonTest, APlainNameIsTheEnglishName)
{
    const auto out = Read(FileWith(WarpWith(R"("name": "Dizovez")")));
    ASSERT_EQ(out.list.warps.size(), 1U);
    EXPECT_EQ(out.list.warps[0].name.text, "Dizovez");
    EXPECT_TRUE(out.list.warps[0].name.localeTexts.empty());
}

struct DiscountCase {
    const char* name;
    const char* discount;
    const char* field;
    std::string message;
};

class WarpsJsonDiscountTest : public ::testing::TestWithParam<DiscountCase> {};

TEST_P(WarpsJsonDiscountTest, LeavesTheDiscountOutAndReadsTheWarps)
{
    const DiscountCase& c = GetParam();
    const auto out = Read(FileWith(WarpWith(""), std::string(c.discount) +
                                                     R"(, {"class": "summoner", "numerator": 1, "denominator": 2})"));
    ASSERT_EQ(out.issues.size(), 1U) << Describe(out.issues);
    EXPECT_EQ(out.issues[0].severity, ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(out.issues[0].field, c.field);
    EXPECT_EQ(out.issues[0].message, c.message);
    EXPECT_EQ(out.list.classLevelDiscount, (std::vector<ClassLevelDiscount>{{5, 1, 2}}));
    EXPECT_EQ(out.list.warps.size(), 1U);
}

const std::string kClassMessage = "must be one of \"zizeRezoru\", \"rovuZadar\", \"ruveziElf\", \"vodizOzazezovu\", "
                                  "\"vudoDado\", \"summoner\", \"zevaZuvazar\", \"dezeVidara\"";

INSTANTIATE_TEST_SUITE_P(
    Cases, WarpsJsonDiscountTest,
    ::testing::Values(
        DiscountCase{"NotAnObject", "3", "classLevelDiscount[0]",
                     "must be an object with class, numerator and denominator"},
        DiscountCase{"UnknownClass", R"({"class": "VudoDado", "numerator": 2, "denominator": 3})",
                     "classLevelDiscount[0].class", kClassMessage},
        DiscountCase{"NoClass", R"({"numerator": 2, "denominator": 3})", "classLevelDiscount[0].class", kClassMessage},
        DiscountCase{"NoNumerator", R"({"class": "vudoDado", "denominator": 3})", "classLevelDiscount[0].numerator",
                     "missing"},
        DiscountCase{"BadNumeratorHidesTheDenominator", R"({"class": "vudoDado", "numerator": 1001})",
                     "classLevelDiscount[0].numerator", "must be a whole number from 0 to 1000"},
        DiscountCase{"NoDenominator", R"({"class": "vudoDado", "numerator": 2})", "classLevelDiscount[0].denominator",
                     "missing"},
        DiscountCase{"ZeroDenominator", R"({"class": "vudoDado", "numerator": 2, "denominator": 0})",
                     "classLevelDiscount[0].denominator", "must be a whole number from 1 to 1000"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FrameCase {
    const char* name;
    const char* text;
    const char* field;
};

class WarpsJsonFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(WarpsJsonFrameTest, StopsWithOneFatalIssueAndNoWarp)
{
    const auto out = Read(GetParam().text);
    ASSERT_EQ(out.issues.size(), 1U) << Describe(out.issues);
    EXPECT_EQ(out.issues[0].severity, ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(out.issues[0].field, GetParam().field);
    EXPECT_TRUE(out.list.warps.empty());
    EXPECT_TRUE(out.list.classLevelDiscount.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WarpsJsonFrameTest,
    ::testing::Values(
        FrameCase{"NotJson", "{", ""}, FrameCase{"NotAnObject", "\"warps\"", ""},
        FrameCase{"LaterVersion", R"({"formatVersion": 2, "warps": []})", "formatVersion"},
        FrameCase{"NoWarps", R"({"formatVersion": 1})", "warps"},
        FrameCase{"WarpsNotAList", R"({"formatVersion": 1, "warps": {}})", "warps"},
        FrameCase{"DiscountsNotAList",
                  R"({"formatVersion": 1, "classLevelDiscount": {"class": "vudoDado"}, "warps": [{"index": 1, "name": "A", "command": "a", "level": 1, "zud": 1, "gate": 1}]})",
                  "classLevelDiscount"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WarpsJsonTest, PositionsCountTheWarpsLeftOut)
{
    const auto out = Read(FileWith(WarpWith(R"("level": 10.0)", 0) + ", 5, " + WarpWith(R"("gate": "x")", 2)));
    ASSERT_EQ(out.issues.size(), 3U) << Describe(out.issues);
    EXPECT_EQ(out.issues[0].field, "warps[0].level");
    EXPECT_EQ(out.issues[1].field, "warps[1]");
    EXPECT_EQ(out.issues[2].field, "warps[2].gate");
}

TEST(WarpsJsonTest, AnUnknownTopLevelKeyIsAWarningAtTheKey)
{
    const auto out = Read(R"({"formatVersion": 1, "comment": "x", "warps": []})");
    ASSERT_EQ(out.issues.size(), 1U);
    EXPECT_EQ(out.issues[0].severity, ItemDataIssueSeverity::Warning);
    EXPECT_EQ(out.issues[0].field, "comment");
}

WarpList SampleList()
{
    WarpList list;
    list.classLevelDiscount = {{4, 2, 3}, {7, 1, 2}};
    Warp zevida;
    zevida.index = 1;
    zevida.name = Data::LocalizedString("Zevida");
    zevida.name.Set("de", "Zevida Tal");
    zevida.command = "zevida";
    zevida.level = 80;
    zevida.zud = 2147483647;
    zevida.gate = 17;
    zevida.noClassDiscount = true;
    zevida.minMasterLevel = 1;
    zevida.minResets = 3;
    zevida.pvpServersOnly = true;
    zevida.dudeOnly = true;
    WarpItemMatch wings;
    wings.kind = WarpItemMatchKind::Wings;
    WarpItemMatch flying;
    flying.kind = WarpItemMatchKind::Tag;
    flying.tag = "flying";
    flying.exceptTag = "mount";
    WarpItemMatch jewel;
    jewel.kind = WarpItemMatchKind::Item;
    jewel.group = 13;
    jewel.number = 2;
    zevida.needsOneOf = {wings, flying, jewel};
    WarpItemMatch horn;
    horn.kind = WarpItemMatchKind::Tag;
    horn.tag = "hornMount";
    zevida.notWith = {horn};
    zevida.blockedMessage = "YouCannotGoToVirivaWhileRidingAUnicorn";
    Warp plain;
    plain.index = 2;
    plain.name = Data::LocalizedString("Vodaro \"2\"");
    plain.command = "vodaro2";
    list.warps = {zevida, plain};
    ResolveItemTags(list);
    return list;
}

TEST(WarpsJsonTest, WritesOneLinePerDiscountAndPerWarp)
{
    EXPECT_EQ(WriteWarpsJson(SampleList()),
              "{\n"
              "  \"formatVersion\": 1,\n"
              "  \"classLevelDiscount\": [\n"
              "    {\"class\": \"vudoDado\", \"numerator\": 2, \"denominator\": 3},\n"
              "    {\"class\": \"dezeVidara\", \"numerator\": 1, \"denominator\": 2}\n"
              "  ],\n"
              "  \"warps\": [\n"
              "    {\"index\": 1, \"name\": {\"en\": \"Zevida\", \"de\": \"Zevida Tal\"}, \"command\": \"zevida\", "
              "\"level\": 80, \"zud\": 2147483647, \"gate\": 17, \"noClassDiscount\": true, \"minMasterLevel\": 1, "
              "\"minResets\": 3, \"pvpServersOnly\": true, \"dudeOnly\": true, \"needsOneOf\": [{\"wings\": true}, "
              "{\"tag\": \"flying\", \"except\": {\"tag\": \"mount\"}}, {\"item\": {\"group\": 13, \"number\": 2}}], "
              "\"notWith\": [{\"tag\": \"hornMount\"}], \"blockedMessage\": "
              "\"YouCannotGoToVirivaWhileRidingAUnicorn\"},\n"
              "    {\"index\": 2, \"name\": {\"en\": \"Vodaro \\\"2\\\"\"}, \"command\": \"vodaro2\", \"level\": 0, "
              "\"zud\": 0, \"gate\": 0}\n"
              "  ]\n"
              "}\n");
}

TEST(WarpsJsonTest, WrittenTextReadsBackEqual)
{
    const WarpList list = SampleList();
    const auto out = Read(WriteWarpsJson(list));
    EXPECT_TRUE(out.issues.empty()) << Describe(out.issues);
    EXPECT_EQ(out.list, list);
    EXPECT_EQ(out.list.warps[0].needsOneOf[1].resolvedTag, list.warps[0].needsOneOf[1].resolvedTag);
}

TEST(WarpsJsonTest, WritesNoDiscountKeyWithoutDiscountsAndAnEmptyWarpList)
{
    EXPECT_EQ(WriteWarpsJson(WarpList{}), "{\n  \"formatVersion\": 1,\n  \"warps\": []\n}\n");
}

TEST(WarpsJsonTest, AClassOutsideTheKeysIsWrittenAsANumberThatReadsBackRefused)
{
    WarpList list;
    list.classLevelDiscount = {{9, 1, 2}};
    const std::string text = WriteWarpsJson(list);
    EXPECT_NE(text.find("{\"class\": 9, "), std::string::npos) << text;
    const auto out = Read(text);
    ASSERT_EQ(out.issues.size(), 1U);
    EXPECT_EQ(out.issues[0].field, "classLevelDiscount[0].class");
}

}  // namespace
