#include "Data/Monsters/Checks/MonsterNameChecks.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace Data::Monsters;

std::vector<std::string> Check(const std::vector<std::pair<std::string, std::string>>& texts)
{
    MonsterDefinition definition;
    definition.number = 12;
    for (const auto& [code, text] : texts) {
        if (code == "en") {
            definition.name.text = text;
        } else {
            definition.name.localeTexts[code] = text;  // also codes Set would never be given
        }
    }
    std::vector<Data::Items::ItemDataIssue> issues;
    ValidateMonsterNames(std::vector<MonsterDefinition>{definition}, issues);
    std::vector<std::string> described;
    for (const auto& issue : issues) {
        EXPECT_EQ(issue.file, "");
        EXPECT_EQ(issue.group, -1);
        EXPECT_EQ(issue.index, 12);
        EXPECT_EQ(issue.field, "monster 12 name");
        described.push_back(std::string(Data::Items::GetSeverityName(issue.severity)) + ": " + issue.message);
    }
    return described;
}

struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::string> issues;
};

class MonsterNameCheckTest : public testing::TestWithParam<Case> {};

TEST_P(MonsterNameCheckTest, Reports)
{
    EXPECT_EQ(Check(GetParam().texts), GetParam().issues);
}

const std::string k64(64, 'a');
const std::string k65(65, 'a');
// 63 ASCII characters and one character outside the Basic Multilingual Plane: 65 units.
const std::string kWide = std::string(63, 'a') + "\xF0\x9F\x90\xBA";

const Case kCases[] = {
    {"Fine", {{"en", "Hound"}, {"de", "Hund"}}, {}},
    {"NoTextsAtAll", {}, {"warning: the English name is empty: the game shows no name"}},
    {"OnlyGerman", {{"de", "Hund"}},
     {"warning: the English name is empty: the game shows no name in a language without a translation"}},
    {"SixtyFourUnits", {{"en", k64}}, {}},
    {"SixtyFiveUnits", {{"en", k65}}, {"warning: the en name is longer than 64 characters and is cut in the game"}},
    {"SurrogatePairCountsTwo", {{"en", kWide}},
     {"warning: the en name is longer than 64 characters and is cut in the game"}},
    {"SeparatorAndLength", {{"en", "a||" + k64}},
     {"fatal: the en name must not contain \"||\"",
      "warning: the en name is longer than 64 characters and is cut in the game"}},
    {"UnderscoreCode", {{"en", "Hound"}, {"pt_BR", "a||" + k65}},
     {"fatal: \"pt_BR\" is not a language code (letters, digits and \"-\" only)"}},
    {"DashCode", {{"en", "Hound"}, {"pt-BR", "Cão"}}, {}},
};

INSTANTIATE_TEST_SUITE_P(MonsterNameChecks, MonsterNameCheckTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

TEST(MonsterNameChecksTest, WarnsAboutLanguagesTheGameLacks)
{
    MonsterDefinition definition;
    definition.number = 4;
    definition.name.Set("en", "Hound");
    definition.name.Set("de", "Hund");
    definition.name.Set("fr", "Chien");
    std::vector<Data::Items::ItemDataIssue> issues;
    const std::vector<std::string> locales{"en", "de"};
    ValidateMonsterNameLocales(std::vector<MonsterDefinition>{definition}, locales, issues);
    ASSERT_EQ(issues.size(), 1U);
    EXPECT_EQ(issues[0].severity, Data::Items::ItemDataIssueSeverity::Warning);
    EXPECT_EQ(issues[0].message, "the fr name is never shown: the game has no texts in that language");
    EXPECT_EQ(issues[0].field, "monster 4 name");

    issues.clear();
    ValidateMonsterNames({}, issues);
    EXPECT_TRUE(issues.empty());
}

}  // namespace
