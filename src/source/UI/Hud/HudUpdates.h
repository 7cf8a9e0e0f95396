#pragma once
// What the game protocol's handlers change on the HUD, as free functions
// over the window system's HUD windows, and the experience arithmetic of
// the main frame's experience bar. The functions keep no state of their
// own; a window that does not exist is skipped. Main thread only.

#include <cstdint>
#include <span>
#include <string_view>

namespace UI::Hud {

/// The hero's experience position; master facts when `master` is set.
struct ExperienceFacts {
    std::int64_t level = 0;
    std::int64_t experience = 0;
    std::int64_t next_experience = 0;
    bool master = false;
};

/// One learned master skill.
struct MasterSkill {
    std::int32_t skill = 0;
    std::uint8_t level = 0;
    float value = 0.0f;
    float next_value = 0.0f;
};

/// The four potion-belt keys in belt order.
enum class ItemHotkey : std::uint8_t { First = 0, Second = 1, Third = 2, Fourth = 3 };

/// The decile of a fraction and the fill of the decile reached.
struct Decile {
    int decile = 0;
    double fill = 0.0;
};

/// The experience at which `level` starts.
[[nodiscard]] std::int64_t LevelStartExperience(std::int64_t level, bool master);
/// The part of the current level's span reached, 0..1.
[[nodiscard]] double LevelProgress(const ExperienceFacts& facts);
/// The decile (0..9) and the fill within it (0..1) of a fraction.
[[nodiscard]] Decile DecileOf(double fraction);

/// The main frame's belt slot of an item hot key.
[[nodiscard]] int ItemHotkeySlot(ItemHotkey key);

}  // namespace UI::Hud
