#include "Data/Monsters/MonsterFile/NpcNameText.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace Data::Monsters;

struct Read {
    NpcNames names;
    std::int32_t cut = 0;
    std::vector<std::string> issues;  // "number field: message"
};

Read ReadText(const std::string& text)
{
    Read read;
    std::vector<Data::Items::ItemDataIssue> issues;
    read.cut = ReadNpcNameText(text, "NpcName.txt", read.names, issues);
    for (const auto& issue : issues) {
        EXPECT_EQ(issue.severity, Data::Items::ItemDataIssueSeverity::Warning);
        EXPECT_EQ(issue.file, "NpcName.txt");
        read.issues.push_back(std::to_string(issue.index) + " " + issue.field + ": " + issue.message);
    }
    return read;
}

struct Case {
    const char* name;
    std::string text;
    NpcNames names;
    std::vector<std::string> issues;
};

class NpcNameTextReadTest : public testing::TestWithParam<Case> {};

TEST_P(NpcNameTextReadTest, Reads)
{
    const Read read = ReadText(GetParam().text);
    EXPECT_EQ(read.names, GetParam().names);
    EXPECT_EQ(read.issues, GetParam().issues);
}

const std::string kNotInForm = ": not <number> <number> \"<name>\"; skipped";

const Case kCases[] = {
    {"Empty", "", {}, {}},
    {"CommentsAndEnd", "// names\n\n  end \r\n12 1 \"after\"\n", {}, {}},
    {"Separators", "12 1 \"Keeper\"\r\n13\t0\t\"Guard\" and more\n14 1 \"\"", {{12, "Keeper"}, {13, "Guard"}, {14, ""}},
     {}},
    {"BadLines", "12 \"One number\"\n12 1 Keeper\nend.\nEND\n12345678901 1 \"x\"\n2147483648 1 \"x\"\n+5 1 \"x\"", {},
     {"-1 line 1" + kNotInForm, "-1 line 2" + kNotInForm, "-1 line 3" + kNotInForm, "-1 line 4" + kNotInForm,
      "-1 line 5" + kNotInForm, "-1 line 6" + kNotInForm, "-1 line 7" + kNotInForm}},
    {"Range", "-1 1 \"a\"\n1024 1 \"b\"\n1023 1 \"c\"", {{1023, "c"}},
     {"-1 line 1: monster -1 is not a number from 0 to 1023; skipped",
      "-1 line 2: monster 1024 is not a number from 0 to 1023; skipped"}},
    {"Repeated", "5 1 \"first\"\n5 1 \"second\"", {{5, "first"}},
     {"5 line 2: monster 5 has a name already; this one is skipped"}},
    {"NotUtf8", "5 1 \"\xC3\x28\"", {}, {"5 line 1: the name of monster 5 is not UTF-8; skipped"}},
    {"TooLong", "5 1 \"" + std::string(65, 'a') + "\"\n6 1 \"" + std::string(63, 'b') + "\xF0\x9F\x90\xBA\"",
     {{5, std::string(64, 'a')}, {6, std::string(63, 'b')}},
     {"5 line 1: the name is longer than 64 characters and was cut",
      "6 line 2: the name is longer than 64 characters and was cut"}},
};

INSTANTIATE_TEST_SUITE_P(NpcNameText, NpcNameTextReadTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

TEST(NpcNameTextTest, KeepsNamesAlreadyInTheMapAndCountsCutNames)
{
    Read read;
    read.names[7] = "Old";
    std::vector<Data::Items::ItemDataIssue> issues;
    EXPECT_EQ(ReadNpcNameText("7 1 \"New\"\n8 1 \"" + std::string(70, 'x') + "\"", "NpcName.txt", read.names, issues),
              1);
    EXPECT_EQ(read.names.at(7), "Old");
    EXPECT_EQ(issues.size(), 2U);
}

TEST(NpcNameTextTest, WritesInNumberOrderAndLeavesOutWhatCannotBeWritten)
{
    std::vector<Data::Items::ItemDataIssue> issues;
    EXPECT_EQ(WriteNpcNameText({}, issues), "end\r\n");
    const NpcNames names{{5, "Guard"}, {2, "Keeper"}, {3, "Say \"hi\""}, {4, "two\nlines"}, {6, ""}};
    EXPECT_EQ(WriteNpcNameText(names, issues), "2\t1\t\"Keeper\"\r\n5\t1\t\"Guard\"\r\n6\t1\t\"\"\r\nend\r\n");
    ASSERT_EQ(issues.size(), 2U);
    EXPECT_EQ(issues[0].field, "monster 3 name");
    EXPECT_EQ(issues[0].message, "a name holding a quote cannot be written to a name file; left out");
    EXPECT_EQ(issues[1].message, "a name holding a line break cannot be written to a name file; left out");
    EXPECT_EQ(issues[1].index, 4);

    Read read = ReadText(WriteNpcNameText({{5, "Guard"}, {2, "Keeper"}}, issues));
    EXPECT_EQ(read.names, (NpcNames{{5, "Guard"}, {2, "Keeper"}}));
}

}  // namespace
