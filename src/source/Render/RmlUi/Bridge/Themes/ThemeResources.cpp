#include "Render/RmlUi/Bridge/Themes/ThemeResources.h"

#include <algorithm>
#include <string_view>

#include "Render/RmlUi/Bridge/Themes/ThemeReport.h"
#include "Render/RmlUi/Bridge/Themes/ThemeInheritance.h"

namespace UI::RmlBridge {
namespace {

constexpr std::string_view kMarker = "data/interface/rmlui/themes/";

std::string NormalForm(std::string resource)
{
    std::replace(resource.begin(), resource.end(), '\\', '/');
    return ThemePathUtf8(std::filesystem::path(resource).lexically_normal());
}

}  // namespace

std::string ThemePathUtf8(const std::filesystem::path& path)
{
    // Built element by element so that repeated separators come out as one.
    std::string out;
    bool separate = false;
    for (const std::filesystem::path& element : path) {
        const std::string& text = element.native();
        if (text == "/" || text.empty()) {  // the root, or a trailing separator
            out += '/';
            separate = false;
            continue;
        }
        if (separate)
            out += '/';
        out += text;
        separate = true;
    }
    return out;
}

std::optional<std::filesystem::path> ThemeDirectoryForResource(const std::string& resource)
{
    const std::string normal = NormalForm(resource);
    const std::string lower = AsciiLower(normal);
    const std::size_t at = lower.find(kMarker);
    if (at == std::string::npos)
        return std::nullopt;
    if (at != 0 && lower[at - 1] != '/')
        return std::nullopt;
    const std::size_t nameStart = at + kMarker.size();
    if (nameStart >= lower.size())
        return std::nullopt;
    const std::size_t slash = lower.find('/', nameStart);
    if (slash == std::string::npos)
        return std::nullopt;
    if (!ThemeInheritance::IsValidName(lower.substr(nameStart, slash - nameStart)))
        return std::nullopt;
    return std::filesystem::path(normal.substr(0, slash));
}

std::string ResolveThemeResource(const std::string& resource, bool packedTexture)
{
    const std::optional<std::filesystem::path> folder = ThemeDirectoryForResource(resource);
    if (!folder)
        return resource;
    const std::filesystem::path relative = std::filesystem::path(NormalForm(resource)).lexically_relative(*folder);
    const ThemeInheritance chain(*folder);
    if (!chain.error.empty()) {
        ReportTheme(chain.error + ".");
        return {};
    }
    const std::optional<std::filesystem::path> found = chain.ResolveFile(relative, packedTexture);
    if (!found)
        return resource;
    return ThemePathUtf8(*found);
}

}  // namespace UI::RmlBridge
