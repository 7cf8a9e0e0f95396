#include "Data/Json/JsonReads.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Document = nlohmann::ordered_json;
namespace Json = Data::Items::Json;

struct NumberCase {
    const char* name;
    const char* json;
    bool accepted;
    std::int64_t value;
};

class ReadWholeNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(ReadWholeNumberTest, TakesOnlyIntegersThatFit)
{
    const NumberCase& c = GetParam();
    std::int64_t number = 42;
    EXPECT_EQ(Json::ReadWholeNumber(Document::parse(c.json), number), c.accepted) << c.json;
    EXPECT_EQ(number, c.accepted ? c.value : 42) << c.json;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadWholeNumberTest,
                         testing::Values(NumberCase{"Max", "9223372036854775807", true, INT64_MAX},
                                         NumberCase{"Min", "-9223372036854775808", true, INT64_MIN},
                                         NumberCase{"UnsignedMax", "18446744073709551615", false, 0},
                                         NumberCase{"JustAboveMax", "9223372036854775808", false, 0},
                                         NumberCase{"WholeDouble", "1.0", false, 0}, NumberCase{"Text", "\"1\"", false, 0},
                                         NumberCase{"Null", "null", false, 0}, NumberCase{"Seven", "7", true, 7}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(JsonReadsTest, ReadWholeNumberInRangeReportsItsLimits)
{
    std::vector<std::pair<std::string, std::string>> reported;
    const Json::IssueHandler issue = [&](const std::string& field, const std::string& message) {
        reported.emplace_back(field, message);
    };
    int number = 5;
    EXPECT_TRUE(Json::ReadWholeNumberInRange(Document(3), "level", 0, 15, number, issue));
    EXPECT_EQ(number, 3);
    EXPECT_FALSE(Json::ReadWholeNumberInRange(Document(16), "level", 0, 15, number, issue));
    EXPECT_FALSE(Json::ReadWholeNumberInRange(Document("3"), "level", 0, 15, number, issue));
    EXPECT_EQ(number, 3);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0], (std::pair<std::string, std::string>{"level", "must be a whole number from 0 to 15"}));
}

TEST(JsonReadsTest, IsNameTakesLettersAndDigitsOnly)
{
    EXPECT_TRUE(Json::IsName("Line1"));
    for (const char* bad : {"", "a_b", "a b", "a-b", "\xC3\xA9t\xC3\xA9"})
        EXPECT_FALSE(Json::IsName(bad)) << bad;
}

TEST(JsonReadsTest, ReadLineIdsAppendsAllOrNothing)
{
    std::vector<std::string> ids{"kept"};
    EXPECT_FALSE(Json::ReadLineIds(Document::parse(R"(["a", "b c"])"), ids));
    EXPECT_FALSE(Json::ReadLineIds(Document::parse(R"(["a", 1])"), ids));
    EXPECT_FALSE(Json::ReadLineIds(Document::parse(R"({"a": "b"})"), ids));
    EXPECT_EQ(ids, std::vector<std::string>{"kept"});
    EXPECT_TRUE(Json::ReadLineIds(Document::parse("[]"), ids));
    EXPECT_TRUE(Json::ReadLineIds(Document::parse(R"(["Name", "Level2"])"), ids));
    EXPECT_EQ(ids, (std::vector<std::string>{"kept", "Name", "Level2"}));
}

TEST(JsonReadsTest, ReadLineAdditionNeedsANameAndALinesList)
{
    std::string id = "old";
    const Document good = Document::parse(R"({"after": "name", "lines": [], "other": 1})");
    const Document* lines = Json::ReadLineAddition(good, id);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines, &good["lines"]);
    EXPECT_EQ(id, "name");
    id = "old";
    for (const char* bad : {R"({"after": "name"})", R"({"after": "", "lines": []})", R"({"after": 1, "lines": []})",
                            R"({"after": "name", "lines": {}})", R"(["after"])"}) {
        EXPECT_EQ(Json::ReadLineAddition(Document::parse(bad), id), nullptr) << bad;
        EXPECT_EQ(id, "old") << bad;
    }
}

TEST(JsonReadsTest, ReadNameFieldTakesDataNamesOnly)
{
    std::vector<std::string> fields;
    const Json::IssueHandler issue = [&](const std::string& field, const std::string& message) {
        EXPECT_EQ(message, "missing or not a name of letters and digits");
        fields.push_back(field);
    };
    std::string name = "old";
    EXPECT_TRUE(Json::ReadNameField(Document::parse(R"({"name": "Sword2"})"), "items[0]", name, issue));
    EXPECT_EQ(name, "Sword2");
    for (const char* bad : {R"({"name": "a b"})", R"({"name": 1})", R"({})", R"(["name"])"})
        EXPECT_FALSE(Json::ReadNameField(Document::parse(bad), "items[1]", name, issue)) << bad;
    EXPECT_EQ(name, "Sword2");
    EXPECT_EQ(fields, std::vector<std::string>(4, "items[1].name"));
}

TEST(JsonReadsTest, WarnAboutUnknownKeysNamesEachInMemberOrder)
{
    std::vector<std::string> fields;
    const Json::IssueHandler report = [&](const std::string& field, const std::string& message) {
        EXPECT_EQ(message, "unknown field, ignored");
        fields.push_back(field);
    };
    Json::WarnAboutUnknownKeys(Document::parse(R"({"z": 1, "name": 2, "a": 3})"), {"name"}, "items[2].", report);
    Json::WarnAboutUnknownKeys(Document::parse("[1]"), {"name"}, "x.", report);
    EXPECT_EQ(fields, (std::vector<std::string>{"items[2].z", "items[2].a"}));
}

}  // namespace
