#include "Network/Events/Internal/EventActions.h"

#include <cstdarg>
#include <cwchar>
#include <vector>

#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Network/Events/EventHooks.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "UI/Chat/Chat.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/Dialogs/DialogQueries.h"
#include "UI/Windows/Windows.h"
#include "UI/Windows/OkMessageBox.h"

namespace Network::Events {

EventHooks& GetEventHooks()
{
    static EventHooks hooks;
    return hooks;
}

void ResetEventHooks()
{
    GetEventHooks() = EventHooks{};
}

void SendRequest(const std::string& name, const std::function<void(const PacketFunctions_ClientToServer&)>& send)
{
    if (const auto& hook = GetEventHooks().sendRequest) {
        hook(name);
        return;
    }
    if (SocketClient == nullptr)
        return;
    if (const PacketFunctions_ClientToServer* requests = SocketClient->ToGameServer())
        send(*requests);
}

void OkBox(const std::wstring& text)
{
    if (const auto& hook = GetEventHooks().showOkBox) {
        hook(text);
        return;
    }
    (void)vaar::ui::window::CreateOkMessageBox(text, 0xFFFFFFFFu, 0.0f);
}

void NoticeDialog(std::initializer_list<std::wstring> lines, std::optional<std::wstring> caption)
{
    UI::Dialogs::ConfirmRequest request;
    for (const std::wstring& line : lines)
        request.lines.push_back({line, 0, 0});
    request.caption = std::move(caption);
    UI::Dialogs::ShowConfirm(std::move(request));
}

void ShowWindow(unsigned windowId, bool show)
{
    if (const auto& hook = GetEventHooks().showWindow) {
        hook(windowId, show);
        return;
    }
    if (show)
        UI::Windows::Show(windowId);
    else
        UI::Windows::Hide(windowId);
}

void HideAllWindows()
{
    if (const auto& hook = GetEventHooks().hideAllWindows) {
        hook();
        return;
    }
    UI::Windows::HideAll();
}

bool MessageBoxOpen()
{
    if (const auto& hook = GetEventHooks().messageBoxOpen)
        return hook();
    return UI::Dialogs::IsMessageBoxOpen();
}

void PostLine(const std::wstring& text, int kind)
{
    UI::Chat::PostSystem(text, kind);
}

std::wstring Format(std::size_t limit, const wchar_t* format, ...)
{
    // Room for any of the game texts with their arguments; the result is cut
    // to the caller's limit afterwards.
    std::vector<wchar_t> buffer(4096, L'\0');
    va_list args;
    va_start(args, format);
    const int written = std::vswprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    if (written < 0)
        return {};
    std::wstring text(buffer.data(), static_cast<std::size_t>(written));
    if (text.size() > limit)
        text.resize(limit);
    return text;
}

}  // namespace Network::Events
