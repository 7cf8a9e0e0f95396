#include "Data/Json/RepeatedKeys.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Keys = std::vector<std::string>;

struct RepeatCase {
    const char* name;
    std::string text;
    Keys expected;
};

class FindRepeatedKeysTest : public testing::TestWithParam<RepeatCase> {};

TEST_P(FindRepeatedKeysTest, ReportsRepeatsInTheSectionObjectOnly)
{
    EXPECT_EQ(Data::Items::Json::FindRepeatedKeys(GetParam().text, "colors"), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindRepeatedKeysTest,
    testing::Values(
        RepeatCase{"ThreeTimesGivesTwo", R"({"colors": {"red": 1, "blue": 2, "red": 3, "red": 4}})", {"red", "red"}},
        RepeatCase{"OrderMet", R"({"colors": {"b": 1, "a": 1, "a": 2, "b": 2}})", {"a", "b"}},
        RepeatCase{"OtherMember", R"({"styles": {"red": 1, "red": 2}, "colors": {}})", {}},
        RepeatCase{"RootItself", R"({"colors": {}, "colors": {}})", {}},
        RepeatCase{"NestedBelow", R"({"colors": {"red": {"a": 1, "a": 2}}})", {}},
        RepeatCase{"InsideLists", R"({"colors": {"l": [{"a": 1, "a": 2}], "x": 1, "x": 2}})", {"x"}},
        RepeatCase{"SectionIsAList", R"({"colors": [{"a": 1, "a": 2}]})", {}},
        RepeatCase{"RootIsAList", R"([{"colors": {"a": 1, "a": 2}}])", {}},
        RepeatCase{"SyntaxErrorKeepsEarlierRepeats", R"({"colors": {"a": 1, "a": 2, "b" 3}})", {"a"}},
        RepeatCase{"HugeNumberEndsQuietly", R"({"colors": {"a": 1, "a": 1e999, "a": 2}})", {"a"}},
        RepeatCase{"Empty", "", {}}, RepeatCase{"DeepNesting", std::string(100000, '['), {}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
