#pragma once
// Which wing or cape model a character shows: the class-7 cape substitution
// and the wing of a classic appearance record. Pure functions.

#include <cstdint>

namespace Engine::Object {

/// The cape model a character of `baseClass` wears for `model`: base class 7
/// wears 7401, 7402 and 7403 for 7399, 7400 and 7485; everything else is
/// returned unchanged.
[[nodiscard]] int WornCapeModel(int model, std::uint8_t baseClass);
/// The wing or cape model of a 17-byte classic appearance record; -1 for
/// none or a null record.
[[nodiscard]] int ViewportWingModel(const unsigned char* equipment, std::uint8_t baseClass);

}  // namespace Engine::Object
