#include "UI/Theme/ThemeSelection.h"

#include <optional>
#include <utility>

#include <SDL3/SDL_log.h>

#include "Data/Config/GameConfig.h"
#include "Platform/Assets/BrowserAssetIndex.h"
#include "Render/RmlUi/Bridge/Documents/ThemeReloadRegistry.h"
#include "Render/RmlUi/Bridge/Themes/ThemeReport.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "Render/RmlUi/Bridge/Themes/ThemeInheritance.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "Text/Utf8.h"
#include "UI/Scaling/ScaleRules.h"

namespace UI::Theme {
namespace {

struct PendingSelection {
    std::string name;
    Persistence persistence = Persistence::Remember;
};

std::optional<PendingSelection>& Pending()
{
    static std::optional<PendingSelection> pending;
    return pending;
}

bool& Tracker()
{
    static bool tracker = false;
    return tracker;
}

bool Apply(const std::string& name, Persistence persistence)
{
    if (!UI::RmlBridge::ThemeExists(name))
        return false;
    if (persistence != Persistence::Transient) {
        GameConfig& config = GameConfig::GetInstance();
        config.SetRmlTheme(Core::Text::IsValidUtf8(name) ? Core::Text::FromUtf8(name) : std::wstring());
        if (persistence == Persistence::Save)
            (void)config.Save();
    }
    UI::RmlBridge::SetActiveThemeName(name);
    UI::RmlBridge::ReloadAllThemedDocuments();
    return true;
}

}  // namespace

bool Select(const std::string& name, Persistence persistence)
{
    const std::string lower = UI::RmlBridge::AsciiLower(name);
    bool listed = false;
    if (UI::RmlBridge::ThemeInheritance::IsValidName(lower)) {
        const std::string folder = std::string(UI::RmlBridge::kThemesFolder) + lower + "/";
        listed = !vaar::assets::BrowserAssetPathsUnder(folder + "base.rcss").empty() ||
                 !vaar::assets::BrowserAssetPathsUnder(folder + "theme.ini").empty();
    }
    if (UI::RmlBridge::ThemeExists(name)) {
        Pending().reset();
        return Apply(name, persistence);
    }
    if (!listed)
        return false;
    Pending() = PendingSelection{name, persistence};
    return true;
}

bool HasPendingSelection()
{
    return Pending().has_value();
}

void ApplyPendingSelection()
{
    if (!Pending())
        return;
    const PendingSelection selection = std::move(*Pending());
    Pending().reset();
    if (!Apply(selection.name, selection.persistence))
        UI::RmlBridge::ReportTheme("Theme '" + selection.name +
                                             "' did not arrive; staying on the current one.");
}

std::string ThemeForProfile(bool phoneProfile, const std::string& desktopTheme)
{
    return phoneProfile ? std::string("phone") : desktopTheme;
}

void SyncProfileTheme()
{
    const bool phone = UI::Scaling::GetUiProfileScale() > 1.0f;
    if (phone == Tracker() || RmlUiRuntime::Instance().MainContext() == nullptr)
        return;
    Tracker() = phone;
    const std::string current = UI::RmlBridge::GetActiveThemeName();
    const std::string configured = StringUtils::WideToNarrow(GameConfig::GetInstance().Values().rmlTheme.c_str());
    const std::string startup = UI::RmlBridge::ResolveStartupThemeName(configured);
    const std::string target = ThemeForProfile(phone, startup);
    if (target == current)
        return;
    const bool ok = Select(target, Persistence::Transient);
    const char* suffix = !ok ? " REFUSED (not installed)" : (HasPendingSelection() ? " (queued until its files are in)" : "");
    SDL_Log("theme -- phone profile %s: '%s' -> '%s'%s", phone ? "on" : "off", current.c_str(), target.c_str(), suffix);
}

void ResetThemeSelectionForTests()
{
    Pending().reset();
    Tracker() = false;
}

}  // namespace UI::Theme
