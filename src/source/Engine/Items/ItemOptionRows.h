#pragma once
// The option rows of an item tooltip: the legacy special options (skill
// options with their mana, value options, fixed options), the warnings for
// class-only skills, and the evolution, seal and timed-shop entries. Rows
// go into the shared tooltip row table (TooltipRows.h) and stop when it is
// full. Main thread.

#include <cstddef>
#include <cstdint>

struct tagITEM;

namespace Engine::Items {

/// Writes the text of special option `optionId` into `row` (at most
/// size - 1 characters, terminated). Skill options show the skill table's
/// mana for the id, or `mana` when the table gives none; the three skills
/// without an entry show `mana` itself. An unknown id leaves `row` as it
/// was and returns false.
bool GetSpecialOptionText(wchar_t* row, std::size_t size, std::uint16_t optionId, std::uint16_t value, int mana);

/// One blue row per special option (empty for an unknown id, still
/// counted), with the class-only skill warnings behind.
void WriteSpecialOptionRows(const tagITEM& item);
/// One blue row per evolution, seal or timed-shop entry of the item.
void WriteEvolutionRows(const tagITEM& item);

/// The countdown text of a timed-shop item with `remainingSeconds` left.
void WriteTimedShopCountdown(std::int64_t remainingSeconds, wchar_t* row, std::size_t size);

}  // namespace Engine::Items
