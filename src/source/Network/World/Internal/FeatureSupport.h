#pragma once
// Small helpers the feature handlers share: bounded text fields, chat and
// debug lines, requests and windows. Main thread only.

#include <cstddef>
#include <cstdint>
#include <span>
#include <functional>
#include <string>

class PacketFunctions_ClientToServer;

namespace Network::World::Feature {

using Frame = std::span<const std::uint8_t>;

constexpr int kSystemLine = 3;
constexpr int kErrorLine = 4;

/// `bytes` bytes of UTF-8 at `at` as wide text, ending at the first zero
/// byte; the caller has checked that the frame holds them.
[[nodiscard]] std::wstring Utf8Field(Frame frame, std::size_t at, std::size_t bytes);
/// Posts `text` to the chat log as a system (3) or error (4) line.
void Post(const std::wstring& text, int kind);
/// A network-diagnostics line of the debug console.
void Trace(const wchar_t* format, int a = 0, int b = 0, int c = 0);
/// printf-style formatting into at most `limit` wide characters.
[[nodiscard]] std::wstring Format(std::size_t limit, const wchar_t* format, ...);
/// Sends a request: through the feature hook when set (with `description`),
/// else through `send` when a game server is connected.
void Send(const std::string& description, const std::function<void(const PacketFunctions_ClientToServer&)>& send);
/// Window visibility through the window system.
void ShowWindow(unsigned id);
void HideWindow(unsigned id);
void HideAllWindows();
[[nodiscard]] bool WindowVisible(unsigned id);
/// An OK box (tag -1, argument 3.0) through the hook or the window system.
void OkBox(const std::wstring& text);
/// The moments banner.
void Celebrate(int kind, const std::wstring& title, const std::wstring& text);
/// The frame holds `bytes` bytes from its start; otherwise writes the
/// size-mismatch line under `record` and answers false.
[[nodiscard]] bool HoldsOrReport(Frame frame, std::size_t bytes, const char* record);

}  // namespace Network::World::Feature
