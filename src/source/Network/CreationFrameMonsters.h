#pragma once
// Which monster types a received creation frame is about to put into the
// viewport, read before the frame is handled so that their models can be
// made ready first. Reads only; any thread.

#include <cstdint>
#include <span>
#include <vector>

namespace vaar::net {

/// The monster types of a monster (C2 13), summon (C2 1F) or transformed
/// character (C2 45) creation frame, in entry order with duplicates kept.
/// Empty for any other frame; a short or lying frame yields the whole
/// entries that fit, never a read past its end.
[[nodiscard]] std::vector<std::int32_t> MonsterTypesCreatedBy(std::span<const std::uint8_t> frame);

}  // namespace vaar::net
