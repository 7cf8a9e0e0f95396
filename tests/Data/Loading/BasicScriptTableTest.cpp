#include "Data/Loading/BasicScriptTable.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace {

using vaar::loading::BasicScript;

TEST(BasicScriptTable, NineteenRowsInOrderAndOnlyTheMacroFileOutOfTheCensus)
{
    const auto rows = vaar::loading::BasicScriptFiles();
    ASSERT_EQ(rows.size(), 19u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(rows[i].script), i);
        EXPECT_EQ(rows[i].census, rows[i].script != BasicScript::Macro) << i;
    }
    EXPECT_EQ(rows[7].path, L"Data\\Macro.txt");
}

struct PathCase {
    const char* name;
    std::uint32_t script;
    const wchar_t* language;
    const wchar_t* path;
};

class BasicScriptPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(BasicScriptPathTest, PutsTheLanguageInPlaceOfEveryPlaceholder)
{
    const PathCase& c = GetParam();
    EXPECT_EQ(vaar::loading::BasicScriptPath(static_cast<BasicScript>(c.script), c.language), c.path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BasicScriptPathTest,
    testing::Values(PathCase{"QuestWords", 12, L"Eng", L"Data\\Local\\Eng\\QuestWords_Eng.bmd"},
                    PathCase{"Skill", 5, L"Eng", L"Data\\Local\\Eng\\Skill_Eng.bmd"},
                    PathCase{"TooltipIgnoresTheLanguage", 18, L"Por", L"Data\\Local\\Eng\\MasterSkillTooltip_eng.bmd"},
                    PathCase{"NoSuchScript", 19, L"Eng", L""},
                    PathCase{"EmptyLanguage", 4, L"", L"Data\\Local\\\\Quest_.bmd"},
                    PathCase{"LanguageHoldingThePlaceholder", 4, L"<lang>",
                             L"Data\\Local\\<lang>\\Quest_<lang>.bmd"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
