#pragma once
// The small actions the handlers share: a request to the game server, an
// OK box, a notice dialog without actions, a system chat line, a formatted
// game text. Main thread only.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

class PacketFunctions_ClientToServer;

namespace Network::Events {

/// Sends through the game connection with `send`, or hands `name` to the
/// request hook when one is set.
void SendRequest(const std::string& name, const std::function<void(const PacketFunctions_ClientToServer&)>& send);
/// An OK message box with `text` (tag all bits set).
void OkBox(const std::wstring& text);
/// A dialog with `lines`, no cancel button and no actions.
void NoticeDialog(std::initializer_list<std::wstring> lines, std::optional<std::wstring> caption = std::nullopt);
/// Shows or hides a window by interface id; hides every window.
void ShowWindow(unsigned windowId, bool show);
void HideAllWindows();
/// Whether a legacy message box is open.
[[nodiscard]] bool MessageBoxOpen();
/// A system chat line of `kind` (3 system, 4 error).
void PostLine(const std::wstring& text, int kind);
/// `format` filled with the arguments, cut at `limit` characters.
[[nodiscard]] std::wstring Format(std::size_t limit, const wchar_t* format, ...);

}  // namespace Network::Events
