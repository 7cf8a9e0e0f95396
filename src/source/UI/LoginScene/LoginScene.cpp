#include "UI/LoginScene/LoginScene.h"

namespace UI::LoginScene {
namespace {

constexpr int kLastMessage = 173;

bool g_loginWindowShown = false;
int g_message = 0;
bool g_serverListShown = false;
int g_serverLists = 0;
std::vector<std::wstring> g_serverMessages;

}  // namespace

void ShowLoginWindow()
{
    g_loginWindowShown = true;
}

void HideLoginWindow()
{
    g_loginWindowShown = false;
}

bool IsLoginWindowShown()
{
    return g_loginWindowShown;
}

void ShowMessage(int message)
{
    if (message < 1 || message > kLastMessage)
        return;
    g_message = message;
}

bool IsShowingMessage(int message)
{
    return g_message != 0 && g_message == message;
}

void CloseMessage()
{
    g_message = 0;
}

int ShownMessage()
{
    return g_message;
}

void ServerListReceived()
{
    g_serverListShown = true;
    ++g_serverLists;
}

int ServerListsReceived()
{
    return g_serverLists;
}

bool IsServerListShown()
{
    return g_serverListShown;
}

void HideServerList()
{
    g_serverListShown = false;
}

bool IsWaitingForServer()
{
    return !g_serverListShown && !g_loginWindowShown && g_message == 0;
}

void CharacterCreated()
{
    g_message = 0;
}

void AddServerMessage(const std::wstring& text)
{
    g_serverMessages.push_back(text);
}

const std::vector<std::wstring>& ServerMessages()
{
    return g_serverMessages;
}

void ResetForTests()
{
    g_loginWindowShown = false;
    g_message = 0;
    g_serverListShown = false;
    g_serverLists = 0;
    g_serverMessages.clear();
}

}  // namespace UI::LoginScene
