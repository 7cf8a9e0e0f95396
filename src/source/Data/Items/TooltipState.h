#pragma once
// The yes/no facts of an item that tooltip conditions test by name
// ("excellent", "timed" ...): 25 states, their key names and the lookup by
// name. Stateless; any thread.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Data::Items {

/// A state's number is its position in the key name list (0 hasDamage ...
/// 24 expired); 25 means none.
enum class TooltipState : std::uint8_t {};
inline constexpr int TooltipStateCount = 25;

/// The state of that key name; none for any other text.
[[nodiscard]] std::optional<TooltipState> FindTooltipState(std::string_view name);
/// Empty for 25 and above.
[[nodiscard]] std::string_view GetTooltipStateName(TooltipState state);

}  // namespace Data::Items
