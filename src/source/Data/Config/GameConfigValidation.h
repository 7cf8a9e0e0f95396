#pragma once
// Turning raw configuration values into values the client can use.
//
// Every function is pure: an unusable value silently becomes the caller's
// default (or the nearest allowed value), and the next save writes the
// accepted value back. Nothing is logged.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

enum class LookPreset : std::uint8_t { Classic = 0, Enhanced = 1 };

enum class WindowMode : std::uint8_t { Windowed = 0, Borderless = 1, Fullscreen = 2 };

struct WindowModeName {
    WindowMode mode;
    const wchar_t* text;
};

inline constexpr WindowModeName WindowModeNames[] = {
    {WindowMode::Windowed, L"Windowed"},
    {WindowMode::Borderless, L"Borderless"},
    {WindowMode::Fullscreen, L"Fullscreen"},
};

namespace GameConfigValidation {

/// The port when in 1..65535, else the default.
[[nodiscard]] int ValidateServerPort(int port, int defaultPort);

/// The address trimmed of blanks, CR and LF; the default when nothing is left.
[[nodiscard]] std::wstring ValidateServerIP(const std::wstring& value, const std::wstring& defaultValue);

/// 1 for 0 or less, else unchanged.
[[nodiscard]] int ValidateAnisotropy(int level);

/// Down to the nearest of 0, 2, 4 and 8.
[[nodiscard]] int ValidateAntialiasing(int samples);

/// Clamped to 50..100.
[[nodiscard]] int ValidateRenderScale(int percent);

/// Clamped to 0..100.
[[nodiscard]] int ValidateSharpness(int percent);

/// "Classic" or "Enhanced", any case, blanks and tabs around; else none.
[[nodiscard]] std::optional<LookPreset> ParseLook(std::wstring_view text);

/// "Enhanced" for Enhanced, "Classic" for every other value.
[[nodiscard]] const wchar_t* FormatLook(LookPreset look);

/// ParseLook of the text, else Classic.
[[nodiscard]] LookPreset ValidateLook(std::wstring_view text);

/// The first mode whose name the text gives (any case, blanks and tabs
/// around); none otherwise.
[[nodiscard]] std::optional<WindowMode> ParseWindowMode(std::wstring_view text);

/// The mode's name; "Windowed" for a value outside the table.
[[nodiscard]] const wchar_t* FormatWindowMode(WindowMode mode);

/// The named mode; else the legacy windowed flag when present (true
/// Windowed, false Fullscreen); else Windowed.
[[nodiscard]] WindowMode ResolveWindowMode(std::wstring_view text, std::optional<bool> legacyWindowed);

/// The override name as a path when given and not empty, else
/// folder / "config.ini".
[[nodiscard]] std::filesystem::path ResolveConfigPath(const std::filesystem::path& folder, const char* overrideName);

/// Trimmed and lower-cased; "d3d12" becomes "direct3d12"; blank gives the
/// default.
[[nodiscard]] std::wstring ValidateRenderBackend(const std::wstring& value, const std::wstring& defaultValue);

/// A trimmed http:// or https:// address with a host, no blanks inside, and a
/// final "/"; the default otherwise.
[[nodiscard]] std::wstring ValidateAssetBaseUrl(const std::wstring& value, const std::wstring& defaultValue);

}  // namespace GameConfigValidation
