#pragma once
// The hot-key bar's bindings as the server's stored options set them: ten
// skill keys bound to positions of the hero's skill list and four item keys
// bound to an item type and level; and the map name banner. Only the state
// is kept: nothing here draws it. Main thread.

#include <array>

namespace UI::Hud {

inline constexpr int kSkillHotkeys = 10;
inline constexpr int kItemHotkeys = 4;

struct ItemHotkey {
    int type = -1;  ///< item type, -1 unbound
    int level = 0;
};

/// Every skill key unbound.
void ClearSkillHotkeys();
/// Binds skill key `key` (0..9) to position `listIndex` of the hero's skill list.
void SetSkillHotkey(int key, int listIndex);
/// The skill list position of each key; -1 unbound.
[[nodiscard]] const std::array<int, kSkillHotkeys>& SkillHotkeys();

/// Binds item key `key` (0..3) to an item type and level.
void SetItemHotkey(int key, int type, int level);
[[nodiscard]] const std::array<ItemHotkey, kItemHotkeys>& ItemHotkeys();

/// Shows the banner with the current map's name.
void ShowMapName();
/// How often the banner was shown since the start of the process.
[[nodiscard]] int MapNameShownCount();

/// Every key unbound: for tests.
void ResetHotkeys();

}  // namespace UI::Hud
