#include "Render/RmlUi/Bridge/Themes/ThemeFonts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unordered_set>
#include <utility>

#include "Data/Content/Content.h"
#include "Render/RmlUi/Bridge/Themes/ThemeReport.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "Render/RmlUi/Bridge/Themes/ThemeInheritance.h"
#include "Render/RmlUi/Bridge/Themes/ThemeResources.h"
#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/FontEngineInterface.h"

namespace UI::RmlBridge {
namespace {

constexpr int kMaxFallbackDepth = 4;

std::string& SelectedFamilyStorage()
{
    static std::string family;
    return family;
}

std::unordered_set<std::string>& LoadedFiles()
{
    static std::unordered_set<std::string> paths;
    return paths;
}

bool Available(const std::string& family, Rml::Style::FontStyle style)
{
    Rml::FontEngineInterface* engine = Rml::GetFontEngineInterface();
    if (engine == nullptr || family.empty())
        return false;
    return engine->GetFontFaceHandle(AsciiLower(family), style, Rml::Style::FontWeight::Normal, 16) != 0;
}

bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::optional<Rml::Style::FontStyle> ConfiguredStyle(const ThemeInheritance& reader, const std::string& token)
{
    const std::optional<ThemeInheritance::Setting> setting = reader.GetSetting("Tokens", token + "-style");
    if (!setting)
        return std::nullopt;
    if (setting->value == "italic")
        return Rml::Style::FontStyle::Italic;
    if (setting->value == "normal")
        return Rml::Style::FontStyle::Normal;
    return std::nullopt;
}

const char* StyleText(Rml::Style::FontStyle style)
{
    return style == Rml::Style::FontStyle::Italic ? "italic" : "normal";
}

std::optional<std::string> ResolveToken(const ThemeInheritance& reader, const std::string& name, int depth)
{
    if (name.size() <= 4 || name.compare(0, 5, "font-") != 0 || !reader.error.empty())
        return std::nullopt;

    const std::string& family = SelectedFamilyStorage();
    const bool selectedUsable = !family.empty() && Available(family, Rml::Style::FontStyle::Normal);
    if ((name == "font-body" || name == "font-title") && selectedUsable)
        return family;
    if (name == "font-native") {
        const bool kept = family == "Noto Sans TC" || family == "Noto Sans SC" || family == "Liberation Sans";
        const std::string native = kept ? family : "DejaVu Sans";
        if (Available(native, Rml::Style::FontStyle::Normal))
            return native;
    }

    const bool styleQuery = name.size() > 5 && EndsWith(name, "-style");
    const std::string token = styleQuery ? name.substr(0, name.size() - 6) : name;
    if (styleQuery && (token == "font-body" || token == "font-title") && selectedUsable) {
        const bool italic = ConfiguredStyle(reader, token) == Rml::Style::FontStyle::Italic &&
                            Available(family, Rml::Style::FontStyle::Italic);
        return std::string(italic ? "italic" : "normal");
    }

    const std::optional<Rml::Style::FontStyle> wanted = ConfiguredStyle(reader, token);
    std::optional<std::pair<std::string, Rml::Style::FontStyle>> take;
    for (const std::filesystem::path& folder : reader.Directories()) {
        const std::optional<std::string> value = ThemeInheritance::ReadSetting(folder, "Tokens", token);
        if (!value)
            continue;
        if (wanted && Available(*value, *wanted))
            take.emplace(*value, *wanted);
        else if (Available(*value, Rml::Style::FontStyle::Normal))
            take.emplace(*value, Rml::Style::FontStyle::Normal);
        else if (wanted && Available(*value, Rml::Style::FontStyle::Italic))
            take.emplace(*value, Rml::Style::FontStyle::Italic);
        if (take)
            break;
    }

    if (!take) {
        const std::optional<ThemeInheritance::Setting> fallback = reader.GetSetting("Tokens", token + "-fallback");
        if (fallback && depth != kMaxFallbackDepth) {
            const std::optional<std::string> fallbackFamily = ResolveToken(reader, fallback->value, depth + 1);
            if (fallbackFamily) {
                const std::optional<std::string> fallbackStyle =
                    ResolveToken(reader, fallback->value + "-style", depth + 1);
                take.emplace(*fallbackFamily, fallbackStyle == "italic" ? Rml::Style::FontStyle::Italic
                                                                        : Rml::Style::FontStyle::Normal);
            }
        }
    }

    if (take)
        return styleQuery ? std::string(StyleText(take->second)) : take->first;
    if (styleQuery)
        return std::string("normal");
    if (Available("Liberation Sans", Rml::Style::FontStyle::Normal))
        return std::string("Liberation Sans");
    return std::nullopt;
}

// "%NAME%" references replaced by the variable's value; none when a "%" is
// not closed or a variable is not set.
std::optional<std::string> ExpandEnvironment(const std::string& value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            out += value[i];
            continue;
        }
        const std::size_t close = value.find('%', i + 1);
        if (close == std::string::npos)
            return std::nullopt;
        const char* variable = std::getenv(value.substr(i + 1, close - i - 1).c_str());
        if (variable == nullptr)
            return std::nullopt;
        out += variable;
        i = close;
    }
    return out;
}

}  // namespace

void SetSelectedFontFamily(std::string family)
{
    SelectedFamilyStorage() = std::move(family);
}

const std::string& SelectedFontFamily()
{
    return SelectedFamilyStorage();
}

void ClearThemeFontCache()
{
    LoadedFiles().clear();
}

std::optional<std::string> ResolveThemeFontToken(const ThemeInheritance& reader, const std::string& token)
{
    return ResolveToken(reader, token, 0);
}

bool ThemeFontHasItalic(const ThemeInheritance& reader, const std::string& token)
{
    const std::optional<std::string> family = ResolveThemeFontToken(reader, token);
    return family && Available(*family, Rml::Style::FontStyle::Italic);
}

void LoadThemeFonts(const ThemeInheritance& reader)
{
    for (const auto& [key, setting] : reader.Section("Fonts")) {
        if (setting.value.empty())
            continue;
        std::optional<std::string> expanded = ExpandEnvironment(setting.value);
        if (!expanded)
            continue;
        std::replace(expanded->begin(), expanded->end(), '\\', '/');
        std::filesystem::path path(*expanded);
        if (!path.has_root_directory())
            path = setting.directory / path;
        const std::string text = ThemePathUtf8(path.lexically_normal());
        if (LoadedFiles().count(text) != 0)
            continue;
        if (Content::Probe(text) != static_cast<int>(Content::ProbeResult::File))
            continue;
        LoadedFiles().insert(text);
        if (!Rml::LoadFontFace(text, false, Rml::Style::FontWeight::Auto, 0))
            ReportTheme("Unable to load optional font '" + text + "'.");
    }
}

void LoadActiveThemeFonts()
{
    const ThemeInheritance reader(ActiveThemeFolder());
    LoadThemeFonts(reader);
}

}  // namespace UI::RmlBridge
