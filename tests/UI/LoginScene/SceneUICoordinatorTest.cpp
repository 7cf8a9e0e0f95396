#include "UI/LoginScene/SceneUICoordinator.h"

#include <gtest/gtest.h>

#include <vector>

#include "RecordingAudio.h"
#include "Core/Input/Input.h"
#include "Core/Input/KeyState.h"
#include "Core/Shell/SceneState.h"
#include "Core/Shell/WindowState.h"
#include "UI/LoginScene/CharSelMainWin.h"
#include "UI/LoginScene/LoginMainWin.h"
#include "UI/LoginScene/LoginWin.h"
#include "UI/LoginScene/MsgWin.h"
#include "UI/LoginScene/SceneWindows.h"
#include "UI/LoginScene/ServerMsgWin.h"
#include "UI/LoginScene/SysMenuWin.h"
#include "UI/WindowKit/PlainWindow.h"
#include "UI/Windows/NewKeyInput.h"

namespace {

using namespace vaar::ui::window;

constexpr int kEscape = 27;

/// A coordinator of the test's own over the process's scene windows, a
/// 1280 x 720 window and a lifecycle journal; everything is released after.
class SceneUICoordinatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WindowWidth = 1280;
        WindowHeight = 720;
        CPlainWindow::SetLifecycleObserver([this](unsigned id, WindowLifecycle event) {
            if (event == WindowLifecycle::Registered)
                registered.push_back(id);
            else if (event == WindowLifecycle::Released)
                released.push_back(id);
        });
    }

    void TearDown() override
    {
        m_coordinator.Release();
        CPlainWindow::SetLifecycleObserver({});
        Core::Input::ResetKeyStateForTests();
        CNewKeyInput::GetInstance().ScanAsyncKeyState();
        CInput::Instance().SetKeyLock(0);
        SceneFlag = 0;
    }

    /// One frame with Escape pressed in scene `scene`, then its release.
    bool PressEscape(int scene)
    {
        SceneFlag = scene;
        Core::Input::SetVirtualKeyHeld(kEscape, true);
        CNewKeyInput::GetInstance().ScanAsyncKeyState();
        const bool result = m_coordinator.Update(0.0);
        Core::Input::SetVirtualKeyHeld(kEscape, false);
        CNewKeyInput::GetInstance().ScanAsyncKeyState();
        return result;
    }

    CSceneUICoordinator m_coordinator;
    std::vector<unsigned> registered;
    std::vector<unsigned> released;
};

TEST_F(SceneUICoordinatorTest, LoginSceneBuildsItsWindowsInOrder)
{
    m_coordinator.CreateLoginScene();
    EXPECT_EQ(m_coordinator.SceneState(), CSceneUICoordinator::kLoginScene);
    EXPECT_EQ(registered, (std::vector<unsigned>{114, 115, 118, 113, 119, 147, 180, 111}));
    EXPECT_EQ(m_coordinator.m_manager.FindUIObj(114), &g_MsgWin);
    EXPECT_EQ(m_coordinator.m_manager.FindUIObj(116), nullptr);

    m_coordinator.Release();
    EXPECT_EQ(m_coordinator.SceneState(), CSceneUICoordinator::kNoScene);
    EXPECT_EQ(released, (std::vector<unsigned>{111, 113, 114, 115, 118, 147, 180, 119}));
    EXPECT_EQ(m_coordinator.m_manager.Windows().size(), 0u);
}

TEST_F(SceneUICoordinatorTest, CharacterSceneBuildsItsWindowsAndShowsTheSelection)
{
    m_coordinator.CreateLoginScene();
    registered.clear();
    released.clear();
    m_coordinator.CreateCharacterScene();
    EXPECT_EQ(m_coordinator.SceneState(), CSceneUICoordinator::kCharacterScene);
    // The login windows went, the balloons were not released first.
    EXPECT_EQ(released, (std::vector<unsigned>{111, 113, 114, 115, 118, 147, 180, 119}));
    EXPECT_EQ(registered, (std::vector<unsigned>{120, 114, 112, 115, 116, 117}));
    // The selection refreshed its display: with no character the creation
    // window opens and creating is allowed.
    EXPECT_TRUE(g_CharSelMainWin.CreateEnabled());
    EXPECT_TRUE(g_CharMakeWin.IsVisible());
    EXPECT_TRUE(g_CharSelMainWin.IsVisible());
    EXPECT_EQ(m_coordinator.m_manager.FindUIObj(118), nullptr);
}

TEST_F(SceneUICoordinatorTest, MainSceneReleasesTheSceneWindows)
{
    m_coordinator.CreateCharacterScene();
    m_coordinator.CreateMainScene();
    EXPECT_EQ(m_coordinator.SceneState(), CSceneUICoordinator::kMainScene);
    EXPECT_EQ(m_coordinator.m_manager.Windows().size(), 0u);
    EXPECT_TRUE(m_coordinator.Render());
}

TEST_F(SceneUICoordinatorTest, NothingRunsBeforeAScene)
{
    EXPECT_FALSE(m_coordinator.Update(16.0));
    EXPECT_FALSE(m_coordinator.Render());
}

TEST_F(SceneUICoordinatorTest, CharacterLayoutAt1280x720)
{
    m_coordinator.CreateCharacterScene();
    EXPECT_EQ(g_MsgWin.X(), 464);
    EXPECT_EQ(g_MsgWin.Y(), 303);
    EXPECT_EQ(g_CharMakeWin.X(), 413);
    EXPECT_EQ(g_CharMakeWin.Y(), 157);
    EXPECT_EQ(g_ServerMsgWin.X(), 10);
    EXPECT_EQ(g_ServerMsgWin.Y(), 47);  // 720 x 0.05166667 is 37.2
}

TEST_F(SceneUICoordinatorTest, LoginLayoutAt1280x720)
{
    m_coordinator.CreateLoginScene();
    EXPECT_EQ(g_MsgWin.X(), 464);
    EXPECT_EQ(g_MsgWin.Y(), 303);
    // Desktop, scene pixel ratio 1: a 30-pixel strip 30 in from both sides,
    // floor(720 x 0.945) - 30 - 11 from the top.
    EXPECT_EQ(g_LoginMainWin.Width(), 1220);
    EXPECT_EQ(g_LoginMainWin.Height(), 30);
    EXPECT_EQ(g_LoginMainWin.X(), 30);
    EXPECT_EQ(g_LoginMainWin.Y(), 639);
    // The login form: centred, two thirds of the free height above it.
    EXPECT_GT(g_LoginWin.Width(), 0);
    EXPECT_EQ(g_LoginWin.X(), (1280 - g_LoginWin.Width()) / 2);
    EXPECT_EQ(g_LoginWin.Y(), (720 - g_LoginWin.Height()) * 2 / 3);
}

TEST_F(SceneUICoordinatorTest, EscapeOpensAndClosesTheSystemMenu)
{
    vaar::test::RecordingAudio audio;
    m_coordinator.CreateLoginScene();
    ASSERT_FALSE(g_SysMenuWin.IsVisible());

    (void)PressEscape(CSceneUICoordinator::kLoginScene);
    EXPECT_TRUE(g_SysMenuWin.IsVisible());
    EXPECT_TRUE(m_coordinator.EscapeHandled());
    EXPECT_EQ(audio.calls, std::vector<std::string>{"PlaySound 25"});

    (void)m_coordinator.Update(0.0);  // no key: the flag is cleared
    EXPECT_FALSE(m_coordinator.EscapeHandled());

    (void)PressEscape(CSceneUICoordinator::kLoginScene);
    EXPECT_FALSE(g_SysMenuWin.IsVisible());
    EXPECT_TRUE(m_coordinator.EscapeHandled());
    EXPECT_EQ(audio.calls.size(), 1u);  // closing makes no sound
}

TEST_F(SceneUICoordinatorTest, EscapeLeavesAnOpenDialogAlone)
{
    vaar::test::RecordingAudio audio;
    struct Case {
        const char* name;
        CObject* open;
    };
    m_coordinator.CreateCharacterScene();
    for (const Case& c : {Case{"message window", &g_MsgWin}, Case{"character creation", &g_CharMakeWin}}) {
        c.open->Show(true);
        (void)PressEscape(CSceneUICoordinator::kCharacterScene);
        EXPECT_FALSE(g_SysMenuWin.IsVisible()) << c.name;
        EXPECT_FALSE(m_coordinator.EscapeHandled()) << c.name;
        c.open->Show(false);
    }
    EXPECT_TRUE(audio.calls.empty());
}

TEST_F(SceneUICoordinatorTest, EscapeIsIgnoredUnderKeyLockOrOutsideTheScenes)
{
    m_coordinator.CreateLoginScene();
    CInput::Instance().SetKeyLock(1);
    (void)PressEscape(CSceneUICoordinator::kLoginScene);
    EXPECT_FALSE(g_SysMenuWin.IsVisible());
    CInput::Instance().SetKeyLock(0);
    (void)PressEscape(CSceneUICoordinator::kMainScene);
    EXPECT_FALSE(g_SysMenuWin.IsVisible());
}

TEST_F(SceneUICoordinatorTest, MessagesShowOnlyInTheirScenes)
{
    m_coordinator.CreateMainScene();
    g_MsgWin.Show(false);
    m_coordinator.PopUpMsgWin(91, L"ignored");
    m_coordinator.AddServerMsg(L"ignored");
    EXPECT_FALSE(g_MsgWin.IsVisible());

    m_coordinator.CreateCharacterScene();
    const std::size_t lines = g_ServerMsgWin.Lines().size();
    m_coordinator.PopUpMsgWin(91, L"text");
    m_coordinator.AddServerMsg(L"server says");
    EXPECT_EQ(g_MsgWin.MessageCode(), 91);
    EXPECT_EQ(g_MsgWin.Line(0), L"text");
    EXPECT_TRUE(g_MsgWin.IsVisible());
    ASSERT_EQ(g_ServerMsgWin.Lines().size(), lines + 1);
    EXPECT_EQ(g_ServerMsgWin.Lines().back(), L"server says");
}

TEST_F(SceneUICoordinatorTest, PendingMessageShowsOnceOnTheNextLoginScene)
{
    m_coordinator.CreateCharacterScene();
    m_coordinator.PopUpMsgWinOnLoginScene(31);
    m_coordinator.CreateLoginScene();
    EXPECT_TRUE(g_MsgWin.IsVisible());
    EXPECT_EQ(g_MsgWin.MessageCode(), 31);
    EXPECT_EQ(m_coordinator.PendingMessage(), -1);
    m_coordinator.CreateLoginScene();
    EXPECT_FALSE(g_MsgWin.IsVisible());
}

}  // namespace
