#include "Network/World/Internal/FeatureSupport.h"

#include <cstdarg>
#include <cwchar>
#include <vector>

#include "Core/Platform/DebugConsole.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/World/FeatureHooks.h"
#include "Text/MultiLanguage.h"
#include "UI/Chat/Chat.h"
#include "UI/Windows/OkMessageBox.h"
#include "UI/Windows/Windows.h"

namespace Network::World::Feature {

std::wstring Utf8Field(Frame frame, std::size_t at, std::size_t bytes)
{
    if (at >= frame.size())
        return {};
    if (bytes > frame.size() - at)
        bytes = frame.size() - at;
    std::size_t used = 0;
    while (used < bytes && frame[at + used] != 0)
        ++used;
    std::vector<char> source(frame.begin() + static_cast<std::ptrdiff_t>(at),
                             frame.begin() + static_cast<std::ptrdiff_t>(at + used));
    std::vector<wchar_t> wide(used + 1, L'\0');
    const int written = CMultiLanguage::ConvertFromUtf8(wide.data(), source.data(), static_cast<int>(used));
    const std::size_t count = written > 0 ? static_cast<std::size_t>(written) : 0;
    return std::wstring(wide.data(), count < wide.size() ? count : wide.size() - 1);
}

void Post(const std::wstring& text, int kind)
{
    UI::Chat::PostSystem(text, kind);
}

void Trace(const wchar_t* format, int a, int b, int c)
{
    CvaarConsoleDebug::GetInstance().Write(2, format, a, b, c);
}

std::wstring Format(std::size_t limit, const wchar_t* format, ...)
{
    std::wstring line(limit + 1, L'\0');
    va_list args;
    va_start(args, format);
    const int written = std::vswprintf(line.data(), line.size(), format, args);
    va_end(args);
    // A line longer than the limit is cut, as the fixed buffers did.
    line.resize(written >= 0 ? static_cast<std::size_t>(written) : std::wcslen(line.c_str()));
    return line;
}

void Send(const std::string& description, const std::function<void(const PacketFunctions_ClientToServer&)>& send)
{
    if (const auto& hook = GetFeatureHooks().sendRequest) {
        hook(description);
        return;
    }
    if (SocketClient == nullptr)
        return;
    if (const PacketFunctions_ClientToServer* requests = SocketClient->ToGameServer())
        send(*requests);
}

void ShowWindow(unsigned id)
{
    UI::Windows::Show(id);
}

void HideWindow(unsigned id)
{
    UI::Windows::Hide(id);
}

void HideAllWindows()
{
    UI::Windows::HideAll();
}

bool WindowVisible(unsigned id)
{
    return UI::Windows::IsVisible(id);
}

void OkBox(const std::wstring& text)
{
    if (const auto& hook = GetFeatureHooks().okBox) {
        hook(text);
        return;
    }
    (void)vaar::ui::window::CreateOkMessageBox(text, 0xFFFFFFFFu, 3.0f);
}

void Celebrate(int kind, const std::wstring& title, const std::wstring& text)
{
    if (const auto& hook = GetFeatureHooks().celebrate)
        hook(kind, title, text);
}

bool HoldsOrReport(Frame frame, std::size_t bytes, const char* record)
{
    if (frame.size() >= bytes)
        return true;
    LogSafeCastSizeMismatch(record, frame.size(), bytes);
    return false;
}

}  // namespace Network::World::Feature
