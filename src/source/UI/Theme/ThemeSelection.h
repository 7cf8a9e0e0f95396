#pragma once
// Choosing the UI theme: the options window, the "$theme" console command
// and the phone profile rule call Select. An installed theme is applied at
// once (its name stored as the persistence says, made active, every themed
// document reloaded); a theme the asset index offers but that is not on
// disk yet is queued as the one pending selection, applied later by
// ApplyPendingSelection; anything else is refused. Main thread only.

#include <cstdint>
#include <string>

namespace UI::Theme {

enum class Persistence : std::int32_t {
    Remember = 0,   // stored in the configuration, saved with it later
    Save = 1,       // stored and the configuration file written now
    Transient = 2,  // the configuration is left alone
};

/// True when the theme was applied or queued, false when refused.
bool Select(const std::string& name, Persistence persistence);
[[nodiscard]] bool HasPendingSelection();
/// Applies and clears the queued selection; a theme still missing is
/// reported and dropped.
void ApplyPendingSelection();
/// "phone" while the phone profile is on, else the desktop theme.
[[nodiscard]] std::string ThemeForProfile(bool phoneProfile, const std::string& desktopTheme);
/// Switches between the phone theme and the configured one when the
/// phone profile changed since the last call.
void SyncProfileTheme();

/// Forgets the pending selection and the profile state (tests only).
void ResetThemeSelectionForTests();

}  // namespace UI::Theme
