#pragma once
// The HUD updates that reach windows of the window system: what the game
// protocol's handlers call to change the faction standing, the experience
// gain readout, the potion belt, the map-move key and the master skill
// tree, without knowing the window
// classes. Each function takes its window from the window system; a window
// that does not exist (before the interface stages ran, after teardown) is
// skipped. The state-only HUD updates live in UI/Hud/HotKeys.h and
// UI/Hud/Hud.h. Main thread only.

#include <cstddef>
#include <cstdint>
#include <span>

#include "UI/Hud/HudUpdates.h"

namespace UI::Hud {

/// Faction ranking window: contribution, rank, then next-rank contribution.
void SetDudeStanding(int contribution, int rank, int nextContribution);
/// Main frame: the experience before a kill's gain, then the gain.
void ShowExperienceGain(std::int64_t before, std::int64_t gain, bool master);
/// Main frame: every belt key empty (type -1, level 0), slots in table order.
void ClearItemHotkeys();
/// Main frame: the belt slot of `key` bound to an item type and level.
void SetItemHotkey(ItemHotkey key, int type, int level);
/// Move-command window: the server's map-move key.
void SetMoveCommandKey(std::uint32_t key);
/// Master window: class, cleared points, then every skill in order.
void ReplaceMasterSkills(std::uint8_t classType, std::span<const MasterSkill> skills);
/// Master window: one skill learned a level higher.
void UpgradeMasterSkill(const MasterSkill& skill);

}  // namespace UI::Hud
