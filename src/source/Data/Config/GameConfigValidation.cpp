#include "Data/Config/GameConfigValidation.h"

#include <cwctype>

#include "Data/Config/GameConfigConstants.h"

namespace GameConfigValidation {

namespace {

bool IsNameBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

bool IsTextBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n';
}

template <typename IsBlank>
std::wstring_view Trim(std::wstring_view text, IsBlank isBlank)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EqualsSettingName(std::wstring_view value, std::wstring_view name)
{
    const std::wstring_view trimmed = Trim(value, IsNameBlank);
    if (trimmed.empty() || trimmed.size() != name.size())
        return false;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        if (std::towlower(static_cast<std::wint_t>(trimmed[i])) != std::towlower(static_cast<std::wint_t>(name[i])))
            return false;
    }
    return true;
}

}  // namespace

int ValidateServerPort(int port, int defaultPort)
{
    return (port >= 1 && port <= 65535) ? port : defaultPort;
}

std::wstring ValidateServerIP(const std::wstring& value, const std::wstring& defaultValue)
{
    const std::wstring_view trimmed = Trim(std::wstring_view(value), IsTextBlank);
    return trimmed.empty() ? defaultValue : std::wstring(trimmed);
}

int ValidateAnisotropy(int level)
{
    return level <= 0 ? 1 : level;
}

int ValidateAntialiasing(int samples)
{
    if (samples >= 8)
        return 8;
    if (samples >= 4)
        return 4;
    if (samples >= 2)
        return 2;
    return 0;
}

int ValidateRenderScale(int percent)
{
    return percent < 50 ? 50 : (percent > 100 ? 100 : percent);
}

int ValidateSharpness(int percent)
{
    return percent < 0 ? 0 : (percent > 100 ? 100 : percent);
}

std::optional<LookPreset> ParseLook(std::wstring_view text)
{
    if (EqualsSettingName(text, L"Classic"))
        return LookPreset::Classic;
    if (EqualsSettingName(text, L"Enhanced"))
        return LookPreset::Enhanced;
    return std::nullopt;
}

const wchar_t* FormatLook(LookPreset look)
{
    return look == LookPreset::Enhanced ? L"Enhanced" : L"Classic";
}

LookPreset ValidateLook(std::wstring_view text)
{
    if (const auto look = ParseLook(text))
        return *look;
    return ParseLook(CfgDefaults::CfgDefaultLook).value_or(LookPreset::Classic);
}

std::optional<WindowMode> ParseWindowMode(std::wstring_view text)
{
    for (const WindowModeName& row : WindowModeNames) {
        if (EqualsSettingName(text, row.text))
            return row.mode;
    }
    return std::nullopt;
}

const wchar_t* FormatWindowMode(WindowMode mode)
{
    for (const WindowModeName& row : WindowModeNames) {
        if (row.mode == mode)
            return row.text;
    }
    return CfgDefaults::CfgDefaultWindowMode;
}

WindowMode ResolveWindowMode(std::wstring_view text, std::optional<bool> legacyWindowed)
{
    if (const auto mode = ParseWindowMode(text))
        return *mode;
    if (legacyWindowed)
        return *legacyWindowed ? WindowMode::Windowed : WindowMode::Fullscreen;
    return ParseWindowMode(CfgDefaults::CfgDefaultWindowMode).value_or(WindowMode::Windowed);
}

std::filesystem::path ResolveConfigPath(const std::filesystem::path& folder, const char* overrideName)
{
    if (overrideName != nullptr && overrideName[0] != '\0')
        return std::filesystem::path(overrideName);
    return folder / CfgFiles::CfgFileName;
}

std::wstring ValidateRenderBackend(const std::wstring& value, const std::wstring& defaultValue)
{
    const std::wstring_view trimmed = Trim(std::wstring_view(value), IsTextBlank);
    if (trimmed.empty())
        return defaultValue;
    std::wstring lowered(trimmed);
    for (wchar_t& c : lowered)
        c = static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(c)));
    return lowered == L"d3d12" ? std::wstring(L"direct3d12") : lowered;
}

std::wstring ValidateAssetBaseUrl(const std::wstring& value, const std::wstring& defaultValue)
{
    const std::wstring_view trimmed = Trim(std::wstring_view(value), IsTextBlank);
    if (trimmed.empty())
        return defaultValue;
    std::size_t prefix = 0;
    if (trimmed.substr(0, 7) == L"http://")
        prefix = 7;
    else if (trimmed.substr(0, 8) == L"https://")
        prefix = 8;
    else
        return defaultValue;
    if (trimmed.size() <= prefix)
        return defaultValue;
    for (wchar_t c : trimmed.substr(prefix)) {
        if (IsTextBlank(c))
            return defaultValue;
    }
    std::wstring result(trimmed);
    if (result.back() != L'/')
        result += L'/';
    return result;
}

}  // namespace GameConfigValidation
