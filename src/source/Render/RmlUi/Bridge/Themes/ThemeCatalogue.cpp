#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

#include "Data/Config/GameConfig.h"
#include "Data/Content/Content.h"
#include "Platform/Assets/BrowserAssetIndex.h"
#include "Render/RmlUi/Bridge/Documents/ThemeReloadRegistry.h"
#include "Render/RmlUi/Bridge/Themes/ThemeReport.h"
#include "Render/RmlUi/Bridge/Themes/ThemeFonts.h"
#include "Render/RmlUi/Bridge/Themes/ThemeInheritance.h"
#include "RmlUi/Core/Core.h"
#include "Text/Utf8.h"

namespace UI::RmlBridge {
namespace {

constexpr const char* kFallbackTheme = "legacy";

std::filesystem::path ThemeFolder(const std::string& lowerName)
{
    return std::filesystem::path(kThemesFolder) / lowerName;
}

// Integer in base 10 as strtol reads it; text not starting with a number is 0.
long ReadInteger(const std::string& text)
{
    return std::strtol(text.c_str(), nullptr, 10);
}

std::optional<std::string>& ActiveThemeNameStorage()
{
    static std::optional<std::string> name;
    return name;
}

std::unique_ptr<ThemeInheritance>& ActiveThemeInheritanceStorage()
{
    static std::unique_ptr<ThemeInheritance> reader;
    return reader;
}

std::optional<bool>& UsesNativeTextSizeStorage()
{
    static std::optional<bool> flag;
    return flag;
}

std::map<std::string, bool>& CapabilityCache()
{
    static std::map<std::string, bool> cache;
    return cache;
}

std::string& ActiveName()
{
    std::optional<std::string>& storage = ActiveThemeNameStorage();
    if (!storage) {
        // Converted whole as UTF-8: a name that is not plain ASCII can then
        // never alias another theme; it simply does not exist.
        const std::string saved = StringUtils::WideToNarrow(GameConfig::GetInstance().Values().rmlTheme.c_str());
        storage = ResolveStartupThemeName(saved);
    }
    return *storage;
}

bool ComputeUsesNativeTextSize(const std::string& name)
{
    const ThemeInheritance reader(ThemeFolder(name));
    const std::optional<ThemeInheritance::Setting> setting = reader.GetSetting("Capabilities", "NativeTextSize");
    return setting && ReadInteger(setting->value) != 0;
}

}  // namespace

bool ThemeExists(const std::string& name)
{
    const std::string lower = AsciiLower(name);
    if (!ThemeInheritance::IsValidName(lower))
        return false;
    const ThemeInheritance reader(ThemeFolder(lower));
    const std::optional<std::filesystem::path> sheet = reader.ResolveFile("base.rcss", false);
    return sheet && Content::ReadFile(*sheet).has_value();
}

std::vector<std::string> DiscoverAvailableThemes()
{
    std::vector<std::string> result;
    for (const Content::Entry& entry : Content::ListFolder("Data/Interface/RmlUi/themes")) {
        if (!entry.isDirectory)
            continue;
        const std::string lower = AsciiLower(entry.name);
        if (ThemeExists(lower) && std::find(result.begin(), result.end(), lower) == result.end())
            result.push_back(lower);
    }
    const std::string prefix = kThemesFolder;
    for (const std::string& path : vaar::assets::BrowserAssetPathsUnder(prefix)) {
        const std::string rest = AsciiLower(path.substr(prefix.size()));
        const std::size_t slash = rest.find('/');
        if (slash == std::string::npos || rest.substr(slash + 1) != "base.rcss")
            continue;
        const std::string name = rest.substr(0, slash);
        if (ThemeInheritance::IsValidName(name) && std::find(result.begin(), result.end(), name) == result.end())
            result.push_back(name);
    }
    std::sort(result.begin(), result.end());
    return result;
}

bool ThemeDirectoryIsSelectable(const std::filesystem::path& folder)
{
    const std::optional<std::string> value = ThemeInheritance::ReadSetting(folder, "Meta", "Selectable");
    return !value || ReadInteger(*value) != 0;
}

bool ThemeIsSelectable(const std::string& name)
{
    return ThemeDirectoryIsSelectable(ThemeFolder(AsciiLower(name)));
}

std::string GetThemeDisplayName(const std::string& name)
{
    const std::optional<std::string> value =
        ThemeInheritance::ReadSetting(ThemeFolder(AsciiLower(name)), "Meta", "DisplayName");
    if (value && !value->empty())
        return *value;
    std::string shown = name;
    if (!shown.empty() && shown[0] >= 'a' && shown[0] <= 'z')
        shown[0] = static_cast<char>(shown[0] - 'a' + 'A');
    return shown;
}

std::string ResolveStartupThemeName(const std::string& savedName)
{
    const std::string lower = AsciiLower(savedName);
    if (ThemeExists(lower))
        return lower;
    if (ThemeExists(kFallbackTheme)) {
        ReportTheme("Saved theme '" + savedName + "' is unavailable; using '" + kFallbackTheme + "'.");
        return kFallbackTheme;
    }
    ReportTheme("Saved theme '" + savedName + "' and fallback '" + kFallbackTheme + "' are unavailable.");
    return {};
}

const std::string& GetActiveThemeName()
{
    return ActiveName();
}

std::filesystem::path ActiveThemeFolder()
{
    return ThemeFolder(GetActiveThemeName());
}

void SetActiveThemeName(const std::string& name)
{
    ActiveName() = AsciiLower(name);
    UsesNativeTextSizeStorage() = ComputeUsesNativeTextSize(ActiveName());
    CapabilityCache().clear();
    ActiveThemeInheritanceStorage().reset();
    Rml::Factory::ClearStyleSheetCache();
    Rml::Factory::ClearTemplateCache();
    if (Rml::GetNumContexts() > 0) {
        ClearThemeFontCache();
        LoadActiveThemeFonts();
    }
}

const ThemeInheritance& ActiveThemeInheritance()
{
    std::unique_ptr<ThemeInheritance>& reader = ActiveThemeInheritanceStorage();
    if (!reader)
        reader = std::make_unique<ThemeInheritance>(ActiveThemeFolder());
    return *reader;
}

bool ThemeDirectoryDeclaresCapability(const std::filesystem::path& folder, const std::string& capability)
{
    const ThemeInheritance reader(folder);
    if (!reader.error.empty())
        return false;
    const std::optional<ThemeInheritance::Setting> setting = reader.GetSetting("Capabilities", capability);
    return setting && ReadInteger(setting->value) != 0;
}

bool ThemeHasCapability(const std::string& capability)
{
    std::map<std::string, bool>& cache = CapabilityCache();
    const auto found = cache.find(capability);
    if (found != cache.end())
        return found->second;
    const bool declared = ThemeDirectoryDeclaresCapability(ActiveThemeFolder(), capability);
    cache.emplace(capability, declared);
    return declared;
}

bool ThemeUsesNativeTextSize()
{
    std::optional<bool>& flag = UsesNativeTextSizeStorage();
    if (!flag)
        flag = ComputeUsesNativeTextSize(GetActiveThemeName());
    return *flag;
}

std::optional<std::string> GetActiveThemeToken(const std::string& token)
{
    const std::optional<ThemeInheritance::Setting> setting = ActiveThemeInheritance().GetSetting("Tokens", token);
    if (!setting)
        return std::nullopt;
    return setting->value;
}

bool ActiveThemeFontHasItalic(const std::string& fontToken)
{
    return ThemeFontHasItalic(ActiveThemeInheritance(), fontToken);
}

void ApplySelectedFontFamily(std::string family)
{
    SetSelectedFontFamily(std::move(family));
    Rml::Factory::ClearStyleSheetCache();
    ReloadAllThemedDocuments();
}

void ResetActiveThemeForTests(std::optional<std::string> active)
{
    ActiveThemeNameStorage() = std::move(active);
    ActiveThemeInheritanceStorage().reset();
    UsesNativeTextSizeStorage().reset();
    CapabilityCache().clear();
}

}  // namespace UI::RmlBridge
