#include "UI/LoginScene/LoginScene.h"

namespace UI::LoginScene {
namespace {

constexpr int kLastMessage = 173;

bool g_loginWindowShown = false;
int g_message = 0;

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

}  // namespace UI::LoginScene
