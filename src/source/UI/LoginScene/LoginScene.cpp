#include "UI/LoginScene/LoginScene.h"

#include <SDL3/SDL_log.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <utility>

#include "Core/Utilities/Log/Log.h"
#include "Core/Input/LegacyTextInput.h"
#include "Engine/Object/CharacterTable.h"
#include "Scenes/SceneServices.h"
#include "Text/I18N/GameTexts.h"
#include "Network/ServerList/ServerListManager.h"
#include "UI/LoginScene/CharInfoBalloonMng.h"
#include "UI/LoginScene/CharMakeWin.h"
#include "UI/LoginScene/CharSelMainWin.h"
#include "UI/LoginScene/LoginMainWin.h"
#include "UI/LoginScene/LoginWin.h"
#include "UI/LoginScene/MsgWin.h"
#include "UI/LoginScene/RememberPasswordPrompt.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/LoginScene/SceneWindows.h"
#include "UI/LoginScene/ServerMsgWin.h"
#include "UI/LoginScene/ServerSelWin.h"
#include "UI/LoginScene/SysMenuWin.h"

namespace UI::LoginScene {
namespace {

constexpr int kMessageBlockedCharacter = 132;
constexpr unsigned char kBlockedCharacter = 0x01;

int g_pendingNotice = -1;
int g_serverLists = 0;
CharacterSceneHooks g_hooks;

void WriteInputDiagnostics()
{
    if (std::getenv("VAAR_INPUT_DIAGNOSTICS") == nullptr)
        return;
    vaar::log::Get("input")->info(
        "[InputDiag] server-list groups={} selector(show={},active={}) login-main(show={},active={}) credits={}",
        CServerListManager::GetInstance()->GetServerGroupSize(), g_ServerSelWin.IsVisible(),
        g_ServerSelWin.IsActive(), g_LoginMainWin.IsVisible(), g_LoginMainWin.IsActive(), g_CreditWin.IsVisible());
}

}  // namespace

bool IsWaitingForServer()
{
    return !g_ServerSelWin.IsVisible() && !g_CreditWin.IsVisible() && !g_LoginWin.IsVisible() &&
           !g_MsgWin.IsVisible();
}

bool IsServerListShown()
{
    return g_ServerSelWin.IsVisible();
}

void ShowMessage(int code)
{
    CSceneUICoordinator::Instance().PopUpMsgWin(code, nullptr);
}

void QueueNotice(int code)
{
    SDL_Log("login notice -- message %d queued for the login screen", code);
    g_pendingNotice = code;
}

void ShowQueuedNotice()
{
    const int code = g_pendingNotice;
    g_pendingNotice = -1;
    if (code == -1)
        return;
    SDL_Log("login notice -- showing message %d", code);
    ShowMessage(code);
}

void ShowMessageOnReturn(int code)
{
    CSceneUICoordinator::Instance().PopUpMsgWinOnLoginScene(code);
}

bool IsShowingMessage(int code)
{
    return g_MsgWin.IsVisible() && g_MsgWin.PendingMessageCode() == code;
}

void AddServerMessage(std::wstring_view text)
{
    const std::wstring line(text);
    CSceneUICoordinator::Instance().AddServerMsg(line.c_str());
}

void ServerListReceived()
{
    ++g_serverLists;
    WriteInputDiagnostics();
    if (g_CreditWin.IsVisible())
        return;
    g_ServerSelWin.Show(true);
    g_ServerSelWin.UpdateDisplay();
    g_LoginMainWin.Show(true);
}

void ShowLoginWindow()
{
    g_LoginWin.Show(true);
    g_LoginWin.FocusUsername(false);
}

void HideLoginWindow()
{
    g_LoginWin.Show(false);
}

void CloseMessage()
{
    g_MsgWin.Show(false);
}

void CharacterCreated()
{
    g_MsgWin.Show(false);
    g_CharSelMainWin.UpdateDisplay();
    g_CharInfoBalloonMng.UpdateDisplay();
}

void StartGame()
{
    const int slot = SelectedHero != nullptr ? *SelectedHero : -1;
    if (slot < 0 || slot > 4 || CharactersClient == nullptr)
        return;
    if ((CharactersClient[slot].GmFlags & kBlockedCharacter) != 0) {
        ShowMessage(kMessageBlockedCharacter);
        return;
    }
    if (g_hooks.startGame)
        g_hooks.startGame(slot);
}

void SetCharacterSceneHooks(CharacterSceneHooks hooks)
{
    g_hooks = std::move(hooks);
}

const CharacterSceneHooks& CharacterScene()
{
    return g_hooks;
}

void ClearTextInput()
{
    if (g_hooks.clearTextInput) {
        g_hooks.clearTextInput();
        return;
    }
    for (int line = 0; line < kLegacyInputSlots; ++line) {
        InputText[line][0] = L'\0';
        InputLength[line] = 0;
    }
}

bool CheckName(std::wstring_view name)
{
    if (g_hooks.filterRefuses && g_hooks.filterRefuses(name))
        return true;
    static constexpr std::wstring_view kRefused[] = {L" ", L"\u3000", L".", L"\u00B7", L"\u223C",
                                                     L"Orvik", L"ORVIK", L"orvik", L"OrVik"};
    for (std::wstring_view word : kRefused)
        if (name.find(word) != std::wstring_view::npos)
            return true;
    for (const wchar_t* word : {I18N::Game::Operation, I18N::Game::MakerName})
        if (word != nullptr && word[0] != L'\0' && name.find(word) != std::wstring_view::npos)
            return true;
    return false;
}

void UnloadDocuments()
{
    g_MsgWin.UnloadDocuments();
    g_SysMenuWin.UnloadDocuments();
    g_LoginMainWin.UnloadDocuments();
    g_ServerSelWin.UnloadDocuments();
    g_LoginWin.UnloadDocuments();
    g_CharInfoBalloonMng.UnloadDocuments();
    g_CharSelMainWin.UnloadDocuments();
    g_ServerMsgWin.UnloadDocuments();
    g_CharMakeWin.UnloadDocuments();
    UI::Login::ReleaseRememberPasswordPrompt();
}

bool IsLoginWindowShown()
{
    return g_LoginWin.IsVisible();
}

int ShownMessage()
{
    const int code = g_MsgWin.PendingMessageCode();
    return code < 0 ? 0 : code;
}

int ServerListsReceived()
{
    return g_serverLists;
}

void HideServerList()
{
    g_ServerSelWin.Show(false);
}

std::vector<std::wstring> ServerMessages()
{
    return g_ServerMsgWin.Lines();
}

void ResetForTests(int sceneState)
{
    g_pendingNotice = -1;
    g_serverLists = 0;
    g_MsgWin.Show(false);
    g_LoginWin.Show(false);
    g_ServerSelWin.Show(false);
    g_LoginMainWin.Show(false);
    g_CreditWin.Show(false);
    g_ServerMsgWin.Clear();
    CSceneUICoordinator::Instance().PopUpMsgWinOnLoginScene(-1);
    CSceneUICoordinator::Instance().SetSceneStateForTests(sceneState);
}

}  // namespace UI::LoginScene
