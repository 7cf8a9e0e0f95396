#include "Data/Items/Models/ModelValueReader.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Data::Items::ItemDataIssueSeverity;
using Data::Items::ModelJson::ItemModelValueReader;
using Document = nlohmann::ordered_json;

struct Reported {
    ItemDataIssueSeverity severity;
    std::string place;
    std::string message;
};

class ModelValueReaderTest : public ::testing::Test {
protected:
    std::vector<Reported> reported;
    Data::Items::ModelJson::IssueCallback report = [this](ItemDataIssueSeverity severity, const std::string& place,
                                                          const std::string& message) {
        reported.push_back({severity, place, message});
    };

    void ExpectOne(const std::string& place, const std::string& message)
    {
        ASSERT_EQ(reported.size(), 1U);
        EXPECT_EQ(reported[0].severity, ItemDataIssueSeverity::Fatal);
        EXPECT_EQ(reported[0].place, place);
        EXPECT_EQ(reported[0].message, message);
    }
};

TEST_F(ModelValueReaderTest, AbsentKeyIsSilentAndCountsAsAsked)
{
    const Document object = Document::parse(R"({"kept": 1, "other": 2})");
    ItemModelValueReader reader(object, "block", report);
    int value = 7;
    EXPECT_FALSE(reader.ReadInteger("missing", value, 0, 9));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(reader.ReadInteger("kept", value, 0, 9));
    EXPECT_TRUE(reader.Has("other"));
    reader.WarnAboutUnknownKeys();
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_EQ(reported[0].severity, ItemDataIssueSeverity::Warning);
    EXPECT_EQ(reported[0].place, "block.other");
    EXPECT_EQ(reported[0].message, "unknown field, ignored");
}

struct IntegerCase {
    const char* name;
    const char* json;
    int min;
    int max;
    bool stored;
    const char* message;
};

class ReadIntegerTest : public ModelValueReaderTest, public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(ReadIntegerTest, TestsFormAndRange)
{
    const IntegerCase& c = GetParam();
    const Document object = Document::parse(std::string(R"({"kind": )") + c.json + "}");
    ItemModelValueReader reader(object, "x", report);
    int value = -100;
    EXPECT_EQ(reader.ReadInteger("kind", value, c.min, c.max), c.stored) << c.json;
    if (c.stored) {
        EXPECT_EQ(value, object["kind"].get<int>());
        EXPECT_TRUE(reported.empty());
    } else {
        EXPECT_EQ(value, -100);
        ExpectOne("x.kind", c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadIntegerTest,
    ::testing::Values(IntegerCase{"Top", "255", 0, 255, true, ""},
                      IntegerCase{"WholeFloat", "3.0", 0, 255, false, "must be a whole number from 0 to 255"},
                      IntegerCase{"Above", "256", 0, 255, false, "must be a whole number from 0 to 255"},
                      IntegerCase{"NegativeBound", "-3", -2, 32767, false, "must be a whole number from -2 to 32767"},
                      IntegerCase{"Huge", "18446744073709551615", 0, 255, false,
                                  "must be a whole number from 0 to 255"},
                      IntegerCase{"Text", R"("3")", 0, 255, false, "must be a whole number from 0 to 255"}),
    [](const ::testing::TestParamInfo<IntegerCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(ModelValueReaderTest, PerLevelIndexesTakeOneNumberOrSixteen)
{
    std::array<std::int32_t, 16> levels{};
    const Document one = Document::parse(R"({"level": 7})");
    ItemModelValueReader(one, "glow", report).ReadPerLevelIndexes("level", levels, 10);
    for (const int level : levels)
        EXPECT_EQ(level, 7);

    levels.fill(5);
    const Document tooHigh = Document::parse(R"({"level": 11})");
    EXPECT_FALSE(ItemModelValueReader(tooHigh, "glow", report).ReadPerLevelIndexes("level", levels, 10));
    ExpectOne("glow.level", "must be a whole number from 0 to 10");
    for (const int level : levels)
        EXPECT_EQ(level, 0);

    reported.clear();
    const Document fifteen = Document::parse(R"({"level": [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]})");
    EXPECT_FALSE(ItemModelValueReader(fifteen, "glow", report).ReadPerLevelIndexes("level", levels, 10));
    ExpectOne("glow.level", "must be one number, or a list of one number for each item level 0 to 15");
}

TEST_F(ModelValueReaderTest, PerLevelListReportsEveryBadEntryAndKeepsTheGoodOnes)
{
    std::array<std::int32_t, 16> levels{};
    levels.fill(9);
    const Document object = Document::parse(R"({"level": [0,1,2,-1,4,5,6,7,8,-1,10,0,1,2,3,4]})");
    EXPECT_FALSE(ItemModelValueReader(object, "glow", report).ReadPerLevelIndexes("level", levels, 10));
    ASSERT_EQ(reported.size(), 2U);
    EXPECT_EQ(reported[0].place, "glow.level[3]");
    EXPECT_EQ(reported[1].place, "glow.level[9]");
    EXPECT_EQ(reported[1].message, "must be a whole number from 0 to 10");
    EXPECT_EQ(levels[2], 2);
    EXPECT_EQ(levels[3], 9);
    EXPECT_EQ(levels[9], 9);
    EXPECT_EQ(levels[15], 4);
}

struct FormCase {
    const char* name;
    const char* json;
    const char* message;  // empty when the value is accepted
};

class ReadFormTest : public ModelValueReaderTest, public ::testing::WithParamInterface<FormCase> {};

// Every typed read at once: the case's value stands under each key, and
// the key names the read.
TEST_P(ReadFormTest, ReportsTheReadsMessage)
{
    const FormCase& c = GetParam();
    const Document object = Document::parse(std::string(R"({"v": )") + c.json + "}");
    ItemModelValueReader reader(object, "b", report);
    const std::string name = c.name;
    bool stored = false;
    if (name.starts_with("Bool")) {
        bool out = false;
        stored = reader.ReadBool("v", out);
    } else if (name.starts_with("Indexes")) {
        std::vector<std::int32_t> out{42};
        stored = reader.ReadIndexes("v", out, 9);
        if (!stored) {
            EXPECT_EQ(out, std::vector<std::int32_t>{42});
        }
    } else if (name.starts_with("Name")) {
        std::string out = "kept";
        stored = reader.ReadName("v", out);
        if (!stored) {
            EXPECT_EQ(out, "kept");
        }
    } else if (name.starts_with("Positive")) {
        double out = 1.0;
        stored = reader.ReadNumber("v", out, true);
    } else if (name.starts_with("Number")) {
        double out = 1.0;
        stored = reader.ReadNumber("v", out);
    }
    EXPECT_EQ(stored, std::string(c.message).empty()) << c.json;
    if (std::string(c.message).empty()) {
        EXPECT_TRUE(reported.empty());
    } else {
        ExpectOne("b.v", c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFormTest,
    ::testing::Values(FormCase{"BoolTrue", "true", ""}, FormCase{"BoolOne", "1", "must be true or false"},
                      FormCase{"IndexesTwo", "[0, 9]", ""},
                      FormCase{"IndexesEmpty", "[]", "must be a list of whole numbers from 0 to 9"},
                      FormCase{"IndexesOneBad", "[1, 10]", "must be a list of whole numbers from 0 to 9"},
                      FormCase{"IndexesNegative", "[-1]", "must be a list of whole numbers from 0 to 9"},
                      FormCase{"NameSword12", R"("Sword12")", ""},
                      FormCase{"NameEmpty", R"("")", "must be a name of letters and digits"},
                      FormCase{"NameUnderscore", R"("a_b")", "must be a name of letters and digits"},
                      FormCase{"NameNonAscii", R"("Schwert\u00e4")", "must be a name of letters and digits"},
                      FormCase{"PositiveZero", "0", "must be greater than 0"},
                      FormCase{"PositiveHalf", "0.5", ""}, FormCase{"NumberZero", "0", ""},
                      FormCase{"NumberText", R"("1")", "must be a number"}),
    [](const ::testing::TestParamInfo<FormCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(ModelValueReaderTest, NumbersTakeBetweenMinimumAndSpanSize)
{
    std::array<double, 3> out{7.0, 8.0, 9.0};
    const Document two = Document::parse(R"({"offset": [1, 2.5]})");
    EXPECT_TRUE(ItemModelValueReader(two, "inventory", report).ReadNumbers("offset", out, 2));
    EXPECT_EQ(out, (std::array<double, 3>{1.0, 2.5, 9.0}));

    for (const char* bad : {R"({"offset": [1, 2, 3, 4]})", R"({"offset": [1, "x", 3]})", R"({"offset": [1]})"}) {
        reported.clear();
        const Document object = Document::parse(bad);
        EXPECT_FALSE(ItemModelValueReader(object, "inventory", report).ReadNumbers("offset", out, 2));
        ExpectOne("inventory.offset", "must be a list of 2 or 3 numbers");
        EXPECT_EQ(out, (std::array<double, 3>{1.0, 2.5, 9.0}));
    }
    reported.clear();
    std::array<double, 2> anchor{};
    const Document three = Document::parse(R"({"anchor": [1, 2, 3]})");
    EXPECT_FALSE(ItemModelValueReader(three, "inventory", report).ReadNumbers("anchor", anchor, 2));
    ExpectOne("inventory.anchor", "must be a list of 2 numbers");
}

TEST_F(ModelValueReaderTest, FindObjectReportsOnlyAPresentNonObject)
{
    const Document model = Document::parse(R"({"glow": [1], "ground": {"scale": 2}})");
    EXPECT_EQ(Data::Items::ModelJson::FindObject(model, "glow", report), nullptr);
    ExpectOne("glow", "must be an object");
    reported.clear();
    EXPECT_EQ(Data::Items::ModelJson::FindObject(model, "inventory", report), nullptr);
    EXPECT_TRUE(reported.empty());
    const Document* ground = Data::Items::ModelJson::FindObject(model, "ground", report);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ((*ground)["scale"], 2);
}

TEST(ModelJsonWriteNumberTest, WholeNumbersBelowABillionBecomeIntegers)
{
    using Data::Items::ModelJson::WriteNumber;
    EXPECT_EQ(WriteNumber(2.0).dump(), "2");
    EXPECT_TRUE(WriteNumber(2.0).is_number_integer());
    EXPECT_EQ(WriteNumber(2.5).dump(), "2.5");
    EXPECT_EQ(WriteNumber(999999999.0).dump(), "999999999");
    EXPECT_EQ(WriteNumber(-999999999.0).dump(), "-999999999");
    EXPECT_EQ(WriteNumber(1000000000.0).dump(), "1000000000.0");
    EXPECT_EQ(WriteNumber(-0.0).dump(), "0");
    EXPECT_EQ(Data::Items::ModelJson::WriteNumbers({}).dump(), "[]");
    const std::array<double, 2> values{0.5, 3.0};
    EXPECT_EQ(Data::Items::ModelJson::WriteNumbers(values).dump(), "[0.5,3]");
}

}  // namespace
