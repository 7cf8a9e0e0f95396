#include "Text/I18N/Format.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    const char* name;
    const char* pattern;
    std::vector<std::string_view> arguments;
    std::string expected;
};

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, FillsNumberedPlaceholders)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(I18N::Format(c.pattern, c.arguments), c.expected) << (c.pattern != nullptr ? c.pattern : "(null)");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTest,
    testing::Values(FormatCase{"EveryZero", "Used by {0} maps, {0}!", {"3"}, "Used by 3 maps, 3!"},
                    FormatCase{"MissingArgumentStays", "{0} and {1}", {"a"}, "a and {1}"},
                    FormatCase{"DoubledBraces", "{{0}}", {"a"}, "{0}"},
                    FormatCase{"BraceAndLetter", "{a} {0", {"x"}, "{a} {0"},
                    FormatCase{"LoneClosing", "a } b", {}, "a } b"},
                    FormatCase{"MultiDigit", "{10}{1}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten1"},
                    FormatCase{"UnusedArguments", "plain", {"a", "b"}, "plain"},
                    FormatCase{"HugeIndexStays", "{99999999999999999999999}", {"a"}, "{99999999999999999999999}"},
                    FormatCase{"NullPattern", nullptr, {"a"}, ""},
                    FormatCase{"Utf8Kept", "Zweihändig {0}", {"\xC3\xA9"}, "Zweihändig \xC3\xA9"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
