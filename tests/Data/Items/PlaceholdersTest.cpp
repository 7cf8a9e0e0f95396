#include "Data/Items/Placeholders.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Data::Items::FindPlaceholders;
using Data::Items::ScanPlaceholders;

struct ScanCase {
    const char* name;
    const char* text;
    std::vector<std::string> names;
    std::string error;
    std::size_t errorAt;  // npos when read to the end
};

constexpr std::size_t kEnd = std::string_view::npos;

class PlaceholdersTest : public testing::TestWithParam<ScanCase> {};

TEST_P(PlaceholdersTest, ScanAndFindAgree)
{
    const ScanCase& c = GetParam();
    const Data::Items::PlaceholderScan scan = ScanPlaceholders(c.text);
    EXPECT_EQ(scan.names, c.names) << c.text;
    EXPECT_EQ(scan.error, c.error) << c.text;

    const std::string_view text = c.text;
    const Data::Items::FoundPlaceholders found = FindPlaceholders(text);
    EXPECT_EQ(found.errorAt, c.errorAt) << c.text;
    ASSERT_EQ(found.spans.size(), c.names.size()) << c.text;
    for (std::size_t i = 0; i < found.spans.size(); ++i) {
        const Data::Items::PlaceholderSpan& span = found.spans[i];
        EXPECT_EQ(span.name, c.names[i]);
        EXPECT_EQ(text.substr(span.start, span.end - span.start), "{" + c.names[i] + "}");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceholdersTest,
    testing::Values(
        ScanCase{"Plain", "no braces at all", {}, "", kEnd},
        ScanCase{"Two", "{name}-{channel} ({vip})", {"name", "channel", "vip"}, "", kEnd},
        ScanCase{"RepeatsKept", "{a}{a}", {"a", "a"}, "", kEnd},
        ScanCase{"Table", "x {table:swordDamage} y", {"table:swordDamage"}, "", kEnd},
        ScanCase{"ItemReference", "{item:14,13+2:gen}", {"item:14,13+2:gen"}, "", kEnd},
        ScanCase{"StrayClose", "{name} } {channel}", {"name"}, "has a \"}\" without its \"{\"", 7},
        ScanCase{"Unclosed", "{name} {channel", {"name"}, "has a \"{\" without its \"}\"", 7},
        ScanCase{"OpenInsideOpen", "{na{me}", {}, "has a \"{\" without its \"}\"", 0},
        ScanCase{"Empty", "a {} b", {}, "has an empty placeholder \"{}\"", 2},
        ScanCase{"NotLettersAndDigits", "{first name}", {},
                 "has \"{first name}\": a placeholder is a name of letters and digits, or \"table:\" and a table's name", 0},
        ScanCase{"TableAlone", "{table:}", {},
                 "has \"{table:}\": a placeholder is a name of letters and digits, or \"table:\" and a table's name", 0},
        ScanCase{"BadItem", "{x}{item:14}", {"x"},
                 "has \"{item:14}\": an item is named {item:group,number}, with \"+level\" for a level and \":case\" "
                 "(gen, dat, acc, ins or loc) for a form of its name",
                 3}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PlaceholderTableTest, OnlyTableNamesHaveATable)
{
    EXPECT_EQ(Data::Items::GetPlaceholderTable("table:helm"), "helm");
    EXPECT_EQ(Data::Items::GetPlaceholderTable("table:"), "");
    EXPECT_EQ(Data::Items::GetPlaceholderTable("level"), "");
}

}  // namespace
