#include "Data/Json/JsonFileHead.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;
using Document = nlohmann::ordered_json;

struct HeadCase {
    const char* name;
    std::string text;
    std::string field;            // of the single issue; unused when accepted
    std::string messageStart;     // empty: the head is accepted
};

class ReadFileVersionTest : public testing::TestWithParam<HeadCase> {};

TEST_P(ReadFileVersionTest, AcceptsOrAddsOneFatalFileIssue)
{
    const HeadCase& c = GetParam();
    Document document = Document::object();
    std::vector<ItemDataIssue> issues;
    const bool accepted = Data::Items::Json::ReadFileVersion(c.text, "Data/Test.json", 2, document, issues);
    if (c.messageStart.empty()) {
        EXPECT_TRUE(accepted);
        EXPECT_TRUE(issues.empty());
        return;
    }
    EXPECT_FALSE(accepted) << c.text;
    ASSERT_EQ(issues.size(), 1u) << c.text;
    const ItemDataIssue& issue = issues[0];
    EXPECT_EQ(issue.severity, ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(issue.file, "Data/Test.json");
    EXPECT_EQ(issue.group, -1);
    EXPECT_EQ(issue.index, -1);
    EXPECT_EQ(issue.field, c.field);
    EXPECT_EQ(issue.message.substr(0, c.messageStart.size()), c.messageStart) << "got: " << issue.message;
}

const std::string Unsupported2 = " is not supported (this client reads up to 2)";

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFileVersionTest,
    testing::Values(
        HeadCase{"Highest", R"({"formatVersion": 2})", "", ""}, HeadCase{"Lowest", R"({"formatVersion": 1, "x": []})", "", ""},
        HeadCase{"EmptyText", "", "", "invalid JSON: "}, HeadCase{"Truncated", R"({"formatVersion": 1, "a": [1, 2)", "", "invalid JSON: "},
        HeadCase{"Comment", "{\"formatVersion\": 1 /* c */}", "", "invalid JSON: "},
        HeadCase{"TwoValues", R"({"formatVersion": 1} {})", "", "invalid JSON: "},
        HeadCase{"BadUtf8InString", "{\"formatVersion\": 1, \"n\": \"\xC3\"}", "", "invalid JSON: "},
        HeadCase{"NumberTooLargeForDouble", R"({"formatVersion": 1, "x": 1e999})", "", "invalid JSON: "},
        HeadCase{"NestedTooDeep", "{\"formatVersion\": 1, \"x\": " + std::string(300, '[') + std::string(300, ']') + "}", "",
                 "invalid JSON: "},
        HeadCase{"RootList", "[1, 2]", "", "the file must contain a JSON object"},
        HeadCase{"Missing", "{}", "formatVersion", "missing or not a whole number"},
        HeadCase{"Fraction", R"({"formatVersion": 1.0})", "formatVersion", "missing or not a whole number"},
        HeadCase{"Text", R"({"formatVersion": "1"})", "formatVersion", "missing or not a whole number"},
        HeadCase{"Boolean", R"({"formatVersion": true})", "formatVersion", "missing or not a whole number"},
        HeadCase{"OneTooHigh", R"({"formatVersion": 3})", "formatVersion", "version 3" + Unsupported2},
        HeadCase{"Zero", R"({"formatVersion": 0})", "formatVersion", "version 0" + Unsupported2},
        HeadCase{"Negative", R"({"formatVersion": -2})", "formatVersion", "version -2" + Unsupported2},
        HeadCase{"Huge", R"({"formatVersion": 18446744073709551615})", "formatVersion",
                 "version 18446744073709551615" + Unsupported2}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ReadFileVersionTest, KeepsTheDocumentOnSyntaxErrorsAndReplacesItOtherwise)
{
    Document document = Document::object();
    document["kept"] = 1;
    std::vector<ItemDataIssue> issues;
    EXPECT_FALSE(Data::Items::Json::ReadFileVersion("{", "f", 1, document, issues));
    EXPECT_TRUE(document.contains("kept"));
    EXPECT_FALSE(Data::Items::Json::ReadFileVersion("[1, 2]", "f", 1, document, issues));
    EXPECT_EQ(document, Document::parse("[1, 2]"));
}

TEST(ReadFileVersionTest, KeepsTheOrderOfMembers)
{
    Document document;
    std::vector<ItemDataIssue> issues;
    ASSERT_TRUE(Data::Items::Json::ReadFileVersion(R"({"formatVersion": 1, "z": 1, "a": 2, "m": 3})", "f", 1,
                                                   document, issues));
    EXPECT_EQ(document.dump(), R"({"formatVersion":1,"z":1,"a":2,"m":3})");
}

struct GroupCase {
    const char* name;
    const char* group;  // the member's JSON text; null leaves it out
    int expected;       // -1: refused
    const char* message;
};

class ReadFileHeaderTest : public testing::TestWithParam<GroupCase> {};

TEST_P(ReadFileHeaderTest, ChecksTheGroup)
{
    const GroupCase& c = GetParam();
    std::string text = R"({"formatVersion": 1)";
    if (c.group != nullptr)
        text += std::string(R"(, "group": )") + c.group;
    text += "}";
    Document document;
    std::vector<ItemDataIssue> issues;
    int group = 99;
    const bool accepted = Data::Items::Json::ReadFileHeader(text, "g.json", 1, document, group, issues);
    if (c.expected >= 0) {
        EXPECT_TRUE(accepted);
        EXPECT_EQ(group, c.expected);
        EXPECT_TRUE(issues.empty());
        return;
    }
    EXPECT_FALSE(accepted);
    EXPECT_EQ(group, 99);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].ToString(), std::string("fatal: g.json: group: ") + c.message);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadFileHeaderTest,
                         testing::Values(GroupCase{"Zero", "0", 0, ""}, GroupCase{"Fifteen", "15", 15, ""},
                                         GroupCase{"Sixteen", "16", -1, "must be between 0 and 15"},
                                         GroupCase{"MinusOne", "-1", -1, "must be between 0 and 15"},
                                         GroupCase{"Huge", "18446744073709551615", -1, "must be between 0 and 15"},
                                         GroupCase{"Missing", nullptr, -1, "missing or not a whole number"},
                                         GroupCase{"Fraction", "1.5", -1, "missing or not a whole number"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ReadFileHeaderTest, ARefusedVersionIsTheOnlyIssue)
{
    Document document;
    std::vector<ItemDataIssue> issues;
    int group = 3;
    EXPECT_FALSE(Data::Items::Json::ReadFileHeader(R"({"formatVersion": 5, "group": 99})", "g", 1, document, group,
                                                   issues));
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].field, "formatVersion");
    EXPECT_EQ(group, 3);
}

}  // namespace
