#pragma once
// The castle's crown switch lines shown while the hero stands at a crown
// switch: the siege packets keep the two switch records (Switch_Info), the
// HUD collects the two lines each frame; walking away from the switches
// frees the records. Main thread only.

#include <array>
#include <string>

struct Switch_Info;

/// The tile area (inclusive) around the crown switches.
inline constexpr int kCrownSwitchMinX = 150;
inline constexpr int kCrownSwitchMaxX = 200;
inline constexpr int kCrownSwitchMinY = 180;
inline constexpr int kCrownSwitchMaxY = 230;

/// True when the tile lies in the crown switch area.
[[nodiscard]] bool IsNearCrownSwitches(int tileX, int tileY);

/// The line of switch `number` (1 or 2): "Crown switch <n> / <guild> /
/// <player>", at most 299 characters.
[[nodiscard]] std::wstring CrownSwitchLine(int number, const Switch_Info& record);

/// Holds the two lines of the crown switches (empty: that switch is not
/// held); a test and tool seam that takes precedence over the records.
void SetCrownSwitchLines(std::wstring first, std::wstring second);
/// Drops the held lines.
void ClearCrownSwitchLines();
/// Writes the line of every active switch into `lines` while the hero is in
/// the switch area; outside it the switch records are freed and `lines` keep
/// what they held. Nothing while no switch was reported.
void CollectCrownSwitchLines(std::array<std::wstring, 2>& lines);
