// The server message window through its shipped document: the last five
// lines, each cut to 82 characters, the side growing by 20 up to 100, the
// window shown by its first line and started empty in every scene.

#include "UI/LoginScene/ServerMsgWin.h"

#include <gtest/gtest.h>

#include <string>

#include "LoginSceneFixture.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/SceneUICoordinator.h"

namespace {

class ServerMsgWinTest : public login_test::LoginSceneTest {
protected:
    void SetUp() override
    {
        LoginSceneTest::SetUp();
        StartCharacterScene();
    }
    static const auto& Model() { return g_ServerMsgWin.Model(); }
};

TEST_F(ServerMsgWinTest, FirstLineShowsThePanel)
{
    Frame();
    EXPECT_FALSE(g_ServerMsgWin.IsVisible());
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(g_ServerMsgWin.Document()));
    UI::LoginScene::AddServerMessage(L"welcome");
    Frame();
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(g_ServerMsgWin.Document()));
    EXPECT_EQ(Model().lines, std::vector<std::string>{"welcome"});
    EXPECT_EQ(Model().side_height, 20.0f);
    EXPECT_EQ(Model().panel_x, 10.0f);
    EXPECT_EQ(Model().panel_y, 41.0f);  // 10 + 600 x 0.0516667
    EXPECT_GT(Model().text_px, 0.0f);
    const auto rows = Rows(g_ServerMsgWin.Document(), ".server-msg-line");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->GetInnerRML(), "welcome");
}

TEST_F(ServerMsgWinTest, KeepsTheLastFiveAndGrowsUpToOneHundred)
{
    const float heights[] = {20, 40, 60, 80, 100, 100};
    for (int i = 0; i < 6; ++i) {
        g_ServerMsgWin.AddMsg((L"line " + std::to_wstring(i)).c_str());
        Frame();
        EXPECT_EQ(Model().side_height, heights[i]) << "after line " << i;
    }
    EXPECT_EQ(Model().lines, (std::vector<std::string>{"line 1", "line 2", "line 3", "line 4", "line 5"}));
}

TEST_F(ServerMsgWinTest, LongLineIsCutAndAnEmptyOneStillCounts)
{
    g_ServerMsgWin.AddMsg(std::wstring(100, L'w').c_str());
    g_ServerMsgWin.AddMsg(L"");
    Frame();
    ASSERT_EQ(Model().lines.size(), 2u);
    EXPECT_EQ(Model().lines[0], std::string(82, 'w'));
    EXPECT_EQ(Model().lines[1], "");
    EXPECT_EQ(Model().side_height, 40.0f);
}

TEST_F(ServerMsgWinTest, SetLineClampsAndReturnsThePrevious)
{
    struct Case {
        int value;
        int stored;
    };
    int previous = g_ServerMsgWin.LineValue();
    for (const Case c : {Case{0, 1}, Case{-7, 1}, Case{25, 25}, Case{26, 25}, Case{12, 12}}) {
        EXPECT_EQ(g_ServerMsgWin.SetLine(c.value), previous);
        EXPECT_EQ(g_ServerMsgWin.LineValue(), c.stored) << c.value;
        previous = c.stored;
    }
}

TEST_F(ServerMsgWinTest, OnlyTheCharacterSceneTakesLinesAndItStartsEmpty)
{
    UI::LoginScene::AddServerMessage(L"first");
    Frame();
    CSceneUICoordinator::Instance().CreateLoginScene();
    UI::LoginScene::AddServerMessage(L"outside");
    EXPECT_EQ(g_ServerMsgWin.Lines(), std::vector<std::wstring>{L"first"});
    EXPECT_FALSE(g_ServerMsgWin.IsVisible());
    CSceneUICoordinator::Instance().CreateCharacterScene();
    Frame();
    EXPECT_TRUE(g_ServerMsgWin.Lines().empty());
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(g_ServerMsgWin.Document()));
}

TEST_F(ServerMsgWinTest, LineWithAnInvalidCodePointShowsEmpty)
{
    const wchar_t text[] = {L'o', static_cast<wchar_t>(0xD800), L'k', L'\0'};
    g_ServerMsgWin.AddMsg(text);
    Frame();
    EXPECT_EQ(Model().lines, std::vector<std::string>{""});
}

}  // namespace
