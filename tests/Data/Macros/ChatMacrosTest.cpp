#include "Data/Macros/ChatMacros.h"

#include <cstdlib>
#include <cwchar>
#include <string>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Support/TempFolder.h"

namespace {

using namespace Data::Macros;

void Fill(MacroEntries& macros, const wchar_t* text)
{
    for (auto& entry : macros)
        std::wcsncpy(entry, text, kMacroLength);
}

TEST(ChatMacrosTest, TenMacrosWithBlanksAndEmptyOnesSurviveWriteAndRead)
{
    MacroEntries written{};
    const wchar_t* texts[kMacroCount] = {L"/party zud", L"", L"hello there friend", L"", L"",
                                         L"Jewel of zevida", L"\u00e9t\u00e9 \u4e2d", L"x", L"", L"  two  blanks  "};
    for (int i = 0; i < kMacroCount; ++i)
        std::wcsncpy(written[i], texts[i], kMacroLength);
    const std::string text = WriteMacroLines(written);
    EXPECT_EQ(text.substr(0, 12), "/party zud\n\n");

    MacroEntries read{};
    Fill(read, L"stale");
    ReadMacroLines(text, read);
    for (int i = 0; i < kMacroCount; ++i)
        EXPECT_STREQ(read[i], texts[i]) << i;
}

TEST(ChatMacrosTest, BadLinesAreCutOrReplacedAndMissingLinesKeepTheirEntries)
{
    struct Case {
        std::string text;
        std::wstring first;
        std::wstring second;
    };
    const Case cases[] = {
        {std::string(400, 'a') + "\nb\n", std::wstring(255, L'a'), L"b"},
        {"ab\xff\xfe" "c\r\nd", L"ab\uFFFD\uFFFDc", L"d"},
        {"only", L"only", L"stale"},
        {"", L"stale", L"stale"},
        {"\n", L"", L"stale"},
        {std::string("ab\r\0zz\r\nc", 9), L"ab", L"c"},
        {std::string(254, 'a') + "\r\rtail\n", std::wstring(254, L'a'), L"stale"},
    };
    for (const Case& c : cases) {
        MacroEntries read{};
        Fill(read, L"stale");
        ReadMacroLines(c.text, read);
        EXPECT_EQ(std::wstring(read[0]), c.first);
        EXPECT_EQ(std::wstring(read[1]), c.second);
        EXPECT_STREQ(read[9], L"stale");
    }
    MacroEntries many{};
    std::string eleven;
    for (int i = 0; i < 11; ++i)
        eleven += std::to_string(i) + "\n";
    ReadMacroLines(eleven, many);
    EXPECT_STREQ(many[9], L"9");
}

TEST(ChatMacrosTest, TheUserFileIsSeededFromTheGameDataThenSavedAndOpened)
{
    vaar::test::TempFolder root("vaar-macros");
    root.Write("data/Data/Macro.txt", "seeded one\n\nseeded three\n");
    setenv("VAAR_USER_FOLDER", (root.Path() / "user").c_str(), 1);
    Content::Mount(root.Path() / "data");

    const std::filesystem::path& file = MacroFile();
    ASSERT_EQ(file, root.Path() / "user" / "Macro.txt");
    std::wcsncpy(MacroText[2], L"kept", kMacroLength);
    OpenMacro();
    EXPECT_STREQ(MacroText[0], L"seeded one");
    EXPECT_STREQ(MacroText[1], L"");
    EXPECT_STREQ(MacroText[2], L"seeded three");

    std::wcsncpy(MacroText[4], L"a macro with blanks", kMacroLength);
    SaveMacro();
    std::wcsncpy(MacroText[4], L"changed", kMacroLength);
    OpenMacro();
    EXPECT_STREQ(MacroText[4], L"a macro with blanks");
    EXPECT_STREQ(MacroText[1], L"");
    EXPECT_EQ(root.Read("user/Macro.txt"), "seeded one\n\nseeded three\n\na macro with blanks\n\n\n\n\n\n");
    Content::Unmount();
}

}  // namespace
