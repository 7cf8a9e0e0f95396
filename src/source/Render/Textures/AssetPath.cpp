#include "Render/Textures/AssetPath.h"

#include <array>

namespace Render::Textures::AssetPath {

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

wchar_t ToLowerAscii(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool EqualsIgnoreCase(std::wstring_view a, std::wstring_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i]))
            return false;
    }
    return true;
}

std::wstring_view TakeComponent(std::wstring_view& path)
{
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (IsSeparator(path[i])) {
            const std::wstring_view component = path.substr(0, i);
            path.remove_prefix(i + 1);
            return component;
        }
    }
    const std::wstring_view component = path;
    path = {};
    return component;
}

std::optional<std::wstring_view> InDataFolder(std::wstring_view path)
{
    const std::wstring_view first = TakeComponent(path);
    if (!EqualsIgnoreCase(first, L"Data") || path.empty())
        return std::nullopt;
    return path;
}

}  // namespace Render::Textures::AssetPath

namespace Render::Textures {
namespace {

/// `component` is `prefix` (any case) followed by nothing but digits.
bool IsNumberedFolder(std::wstring_view component, std::wstring_view prefix)
{
    if (component.size() < prefix.size() ||
        !AssetPath::EqualsIgnoreCase(component.substr(0, prefix.size()), prefix))
        return false;
    for (const wchar_t c : component.substr(prefix.size())) {
        if (c < L'0' || c > L'9')
            return false;
    }
    return true;
}

}  // namespace

bool IsWorldTexturePath(std::wstring_view path)
{
    const auto rest = AssetPath::InDataFolder(path);
    if (!rest)
        return false;
    std::wstring_view remaining = *rest;
    const std::wstring_view folder = AssetPath::TakeComponent(remaining);
    if (remaining.empty())
        return false;
    constexpr std::array<std::wstring_view, 6> kFolders = {L"Player", L"Monster", L"Item", L"NPC", L"Effect",
                                                           L"Skill"};
    for (const std::wstring_view name : kFolders) {
        if (AssetPath::EqualsIgnoreCase(folder, name))
            return true;
    }
    return IsNumberedFolder(folder, L"World") || IsNumberedFolder(folder, L"Object");
}

}  // namespace Render::Textures
