#include "Core/Utilities/Log/ReadingLanguage.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Utilities/Log/Log.h"
#include "Support/TempFolder.h"

namespace {

using Core::Log::ReadingLanguage::State;

struct Case {
    const char* name;
    std::vector<State> states;
    const char* lastLine;
};

class ReadingLanguageTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        vaar::log::ResetForTests();
        Core::Log::ReadingLanguage::ResetForTests();
        ASSERT_TRUE(vaar::log::Open(m_folder.Path().string()));
    }
    void TearDown() override { vaar::log::ResetForTests(); }

    vaar::test::TempFolder m_folder{"vaar-reading"};
};

TEST_P(ReadingLanguageTest, LogsWhatChanged)
{
    const Case& c = GetParam();
    for (const State& state : c.states)
        Core::Log::ReadingLanguage::Write(state);
    const std::string text = m_folder.Read("VaarError.log");
    size_t lines = 0;
    for (char ch : text)
        lines += ch == '\n';
    EXPECT_EQ(lines, c.states.size()) << text;
    const auto lastStart = text.rfind('\n', text.size() - 2);
    const std::string last = text.substr(lastStart == std::string::npos ? 0 : lastStart + 1);
    EXPECT_NE(last.find(std::string("[ui] [info]")), std::string::npos) << last;
    EXPECT_NE(last.find(c.lastLine), std::string::npos) << last;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ReadingLanguageTest,
    ::testing::Values(
        Case{"First", {{"ko", true}}, "reading language -- UI language ko, item names translated\n"},
        Case{"NoLocale", {{"", false}}, "UI language none, item names in English\n"},
        Case{"Locale", {{"ko", true}, {"pt-BR", true}}, "reading language -- UI language pt-BR (was ko)\n"},
        Case{"ItemNames", {{"ko", true}, {"ko", false}}, "reading language -- item names in English\n"},
        Case{"Both", {{"ko", true}, {"en", false}}, "UI language en (was ko), item names in English\n"},
        Case{"Unchanged", {{"ko", true}, {"ko", true}}, "unchanged: UI language ko, item names translated\n"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
