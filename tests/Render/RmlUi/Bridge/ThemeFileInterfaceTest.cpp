#include "Render/RmlUi/Bridge/Themes/ThemeFileInterface.h"

#include <gtest/gtest.h>

#include "BridgeFixture.h"

namespace {

using UI::RmlBridge::ThemeFileInterface;

class ThemeFileInterfaceTest : public bridge_test::BridgeTest {
protected:
    ThemeFileInterfaceTest()
    {
        Theme("legacy", "tokens.ini", "[Tokens]\ncolor-text = #000\nsize-text = 13px\n");
        Theme("legacy", "shared.rcss", "p { color: token(color-text); font-size: token(size-text); }");
        Theme("modern", "theme.ini", "[Theme]\nbase = legacy\n[Tokens]\ncolor-text = #111\n");
        Theme("modern", "tokens.ini", "[Tokens]\n  Color-Text  =  #ABC  \n[Other]\nsize-text = 99px\n");
    }

    std::string Load(const std::string& path)
    {
        std::string out;
        EXPECT_TRUE(m_files.LoadFile(path, out)) << path;
        return out;
    }

    ThemeFileInterface m_files;
};

TEST_F(ThemeFileInterfaceTest, BaseSheetIsServedWithTheDerivedThemesTokens)
{
    EXPECT_EQ(Load("Data/Interface/RmlUi/themes/modern/shared.rcss"), "p { color: #ABC; font-size: 13px; }");
    EXPECT_EQ(Load("Data/Interface/RmlUi/themes/legacy/shared.rcss"), "p { color: #000; font-size: 13px; }");
    EXPECT_TRUE(ThemeLines().empty());
}

TEST_F(ThemeFileInterfaceTest, OnlyThemeSheetsAreSubstituted)
{
    const std::string text = "p { color: token(color-text); }";
    File("Data/Interface/RmlUi/outside.rcss", text);
    Theme("modern", "upper.RCSS", text);
    Theme("modern", "doc.rml", text);
    Theme("modern", "plain.rcss", "p { color: red; }\r\n");
    EXPECT_EQ(Load("Data/Interface/RmlUi/outside.rcss"), text);
    EXPECT_EQ(Load("Data/Interface/RmlUi/themes/modern/upper.RCSS"), text);
    EXPECT_EQ(Load("Data/Interface/RmlUi/themes/modern/doc.rml"), text);
    EXPECT_EQ(Load("Data/Interface/RmlUi/themes/modern/plain.rcss"), "p { color: red; }\r\n");
}

TEST_F(ThemeFileInterfaceTest, MissingTokenIsReportedOncePerSheetAndLeftEmpty)
{
    Theme("modern", "gaps.rcss", "a{x:token(nope)}b{x:token(nope)}c{x:token(nope)} d{x:token(COLOR-TEXT)}");
    EXPECT_EQ(Load("Data/Interface/RmlUi/themes/modern/gaps.rcss"), "a{x:}b{x:}c{x:} d{x:#ABC}");
    EXPECT_EQ(ThemeLines(), std::vector<std::string>{"Missing token 'nope' in stylesheet "
                                                     "'Data/Interface/RmlUi/themes/modern/gaps.rcss'."});
}

TEST_F(ThemeFileInterfaceTest, ValuesAreNotSubstitutedAgain)
{
    Theme("modern", "tokens.ini", "[Tokens]\nouter = token(inner)\ninner = 1px\n");
    Theme("modern", "nest.rcss", "x { a: token(outer); b: token(bad name); }");
    EXPECT_EQ(Load("Data/Interface/RmlUi/themes/modern/nest.rcss"), "x { a: token(inner); b: token(bad name); }");
}

TEST_F(ThemeFileInterfaceTest, UnreadableFilesFailToOpen)
{
    EXPECT_EQ(m_files.Open("Data/Interface/RmlUi/themes/modern/none.rcss"), 0u);
    EXPECT_EQ(m_files.Open("Data/Interface/RmlUi/themes/ocean/a.rcss"), 0u);  // broken chain
    std::string out;
    EXPECT_FALSE(m_files.LoadFile("nowhere.rml", out));
    m_files.Close(0);
}

TEST_F(ThemeFileInterfaceTest, ReadAndSeekStayInsideTheFile)
{
    Theme("modern", "ten.rml", "0123456789");
    const ThemeFileInterface::Handle file = m_files.Open("Data/Interface/RmlUi/themes/modern/ten.rml");
    ASSERT_NE(file, 0u);
    char buffer[16] = {};
    EXPECT_EQ(m_files.Read(buffer, 4, file), 4u);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    EXPECT_TRUE(m_files.Seek(file, 2, 1));
    EXPECT_EQ(m_files.Tell(file), 6u);
    EXPECT_TRUE(m_files.Seek(file, 0, 2));
    EXPECT_EQ(m_files.Read(buffer, 4, file), 0u);
    EXPECT_FALSE(m_files.Seek(file, 1, 2));
    EXPECT_FALSE(m_files.Seek(file, -1, 0));
    EXPECT_FALSE(m_files.Seek(file, 0, 3));
    EXPECT_EQ(m_files.Tell(file), 10u);
    EXPECT_TRUE(m_files.Seek(file, -3, 2));
    EXPECT_EQ(m_files.Read(buffer, 16, file), 3u);
    EXPECT_EQ(std::string(buffer, 3), "789");
    m_files.Close(file);
}

}  // namespace
