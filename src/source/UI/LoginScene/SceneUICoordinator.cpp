#include "UI/LoginScene/SceneUICoordinator.h"

#include <algorithm>
#include <cmath>

#include "Audio/DSPlaySound.h"
#include "Core/Input/Input.h"
#include "Core/Shell/SceneState.h"
#include "Core/Shell/WindowState.h"
#include "UI/LoginScene/CharInfoBalloonMng.h"
#include "UI/LoginScene/CharMakeWin.h"
#include "UI/LoginScene/CharSelMainWin.h"
#include "UI/LoginScene/LoginMainWin.h"
#include "UI/LoginScene/LoginWin.h"
#include "UI/LoginScene/MsgWin.h"
#include "UI/LoginScene/GoogleAccountsDialog.h"
#include "UI/LoginScene/SceneWindows.h"
#include "UI/LoginScene/ServerMsgWin.h"
#include "UI/LoginScene/ServerSelWin.h"
#include "UI/LoginScene/SysMenuWin.h"
#include "UI/Scaling/ScaleRules.h"
#include "UI/Windows/NewKeyInput.h"

namespace {

constexpr int kEscapeKey = 27;
constexpr ESound kClickSound = static_cast<ESound>(25);

}  // namespace

CSceneUICoordinator& CSceneUICoordinator::Instance()
{
    static CSceneUICoordinator coordinator;
    return coordinator;
}

CSceneUICoordinator::CSceneUICoordinator()
{
    m_manager.SetUnits(&UI::Scaling::LegacyUiTransform);
}

CSceneUICoordinator::~CSceneUICoordinator()
{
    ReleaseSceneWindows(false);
}

void CSceneUICoordinator::Create()
{
    m_mouseOnInterface = 0;
    m_sceneState = kNoScene;
}

void CSceneUICoordinator::Release()
{
    ReleaseSceneWindows(false);
    m_sceneState = kNoScene;
}

void CSceneUICoordinator::ReleaseSceneWindows(bool keepBalloons)
{
    if (!keepBalloons)
        g_CharInfoBalloonMng.Release();
    g_CreditWin.Release();
    g_ServerMsgWin.Release();
    g_ServerSelWin.Release();
    g_MsgWin.Release();
    g_SysMenuWin.Release();
    g_CharSelMainWin.Release();
    g_CharMakeWin.Release();
    g_LoginMainWin.Release();
    g_RegisterAccountDialog.Release();
    g_GoogleAccountsDialog.Release();
    g_LoginWin.Release();
}

void CSceneUICoordinator::CreateLoginScene()
{
    ReleaseSceneWindows(false);
    vaar::ui::window::CManager* manager = &m_manager;
    (void)g_MsgWin.Create(manager);
    (void)g_SysMenuWin.Create(manager);
    (void)g_LoginMainWin.Create(manager);
    (void)g_ServerSelWin.Create(manager);
    (void)g_LoginWin.Create(manager);
    (void)g_RegisterAccountDialog.Create(manager);
    (void)g_GoogleAccountsDialog.Create(manager);
    (void)g_CreditWin.Create(manager);
    m_sceneState = kLoginScene;
    RepositionSceneUI();
    if (m_pendingMessage >= 0) {
        const int message = m_pendingMessage;
        m_pendingMessage = -1;
        g_MsgWin.PopUp(message, nullptr);
    }
}

void CSceneUICoordinator::CreateCharacterScene()
{
    // The balloons are not released first: creating them again keeps their
    // earlier registration.
    ReleaseSceneWindows(true);
    vaar::ui::window::CManager* manager = &m_manager;
    (void)g_CharInfoBalloonMng.Create(manager);
    (void)g_MsgWin.Create(manager);
    (void)g_ServerMsgWin.Create(manager);
    (void)g_SysMenuWin.Create(manager);
    (void)g_CharSelMainWin.Create(manager);
    (void)g_CharMakeWin.Create(manager);
    g_CharSelMainWin.UpdateDisplay();
    g_CharInfoBalloonMng.UpdateDisplay();
    g_CharSelMainWin.Show(true);
    m_sceneState = kCharacterScene;
    RepositionSceneUI();
}

void CSceneUICoordinator::CreateMainScene()
{
    ReleaseSceneWindows(false);
    m_sceneState = kMainScene;
}

void CSceneUICoordinator::RepositionSceneUI()
{
    if (m_sceneState == kLoginScene)
        LayOutLogin(WindowWidth, WindowHeight);
    else if (m_sceneState == kCharacterScene)
        LayOutCharacter(WindowWidth, WindowHeight);
}

void CSceneUICoordinator::LayOutLogin(int width, int height)
{
    using vaar::ui::window::CMsgWin;
    g_MsgWin.SetPosition((width - CMsgWin::kWidth) / 2, (height - CMsgWin::kHeight) / 2);

    g_LoginMainWin.RefreshLayout();
    const float unit = g_LoginMainWin.PhoneUnitPixels();
    int y = static_cast<int>(static_cast<float>(height) * 0.945f) - g_LoginMainWin.Height() -
            static_cast<int>(std::lround(unit * 11.0f));
    if (g_LoginMainWin.UsesPhoneLayout()) {
        const float top = std::ceil(0.035f * static_cast<float>(height));
        const int limit =
            static_cast<int>(std::floor(static_cast<float>(height) - top - g_LoginMainWin.DpRatio() * 38.0f));
        y = std::min(y, limit);
    }
    g_LoginMainWin.SetPosition(30, y);

    g_LoginWin.RefreshLayout();
    g_LoginWin.SetPosition((width - g_LoginWin.Width()) / 2, (height - g_LoginWin.Height()) * 2 / 3);
}

void CSceneUICoordinator::LayOutCharacter(int width, int height)
{
    using vaar::ui::window::CCharMakeWin;
    using vaar::ui::window::CMsgWin;
    g_MsgWin.SetPosition((width - CMsgWin::kWidth) / 2, (height - CMsgWin::kHeight) / 2);
    g_ServerMsgWin.SetPosition(10, static_cast<int>(height * 0.05166667) + 10);
    g_CharSelMainWin.RefreshLayout();
    g_CharMakeWin.SetPosition((width - CCharMakeWin::kWidth) / 2, (height - CCharMakeWin::kHeight) / 2);
}

bool CSceneUICoordinator::Update(double /*elapsed*/)
{
    if (m_sceneState == kNoScene)
        return false;
    (void)m_manager.UpdateMouseEvent();
    (void)m_manager.UpdateKeyEvent();
    m_mouseOnInterface = m_manager.GetActiveMouseUIObj() != nullptr ? 1 : 0;
    m_escapeHandled = false;

    const bool sceneTakesEscape = SceneFlag == kLoginScene || SceneFlag == kCharacterScene;
    if (CInput::Instance().GetKeyLock() == 0 && vaar::ui::window::IsPress(kEscapeKey) && sceneTakesEscape) {
        if (g_SysMenuWin.IsVisible()) {
            g_SysMenuWin.Show(false);
            m_escapeHandled = true;
        } else if (!g_MsgWin.IsVisible() && !g_CreditWin.IsVisible() && !g_CharMakeWin.IsVisible() &&
                   !g_RegisterAccountDialog.IsVisible() && !g_GoogleAccountsDialog.IsVisible()) {
            (void)PlayBuffer(kClickSound, nullptr, 0);
            g_SysMenuWin.Show(true);
            m_escapeHandled = true;
        }
    }
    return m_manager.Update();
}

bool CSceneUICoordinator::Render()
{
    if (m_sceneState == kNoScene)
        return false;
    m_manager.Render();
    return true;
}

void CSceneUICoordinator::PopUpMsgWin(int message, const wchar_t* text)
{
    if (m_sceneState == 0 || m_sceneState == 1 || m_sceneState == 3 || m_sceneState == kMainScene)
        return;
    g_MsgWin.PopUp(message, text);
}

void CSceneUICoordinator::PopUpMsgWinOnLoginScene(int message)
{
    m_pendingMessage = message;
}

void CSceneUICoordinator::AddServerMsg(const wchar_t* text)
{
    if (m_sceneState == kCharacterScene)
        g_ServerMsgWin.AddMsg(text);
}
