#pragma once
// The castle owner's guild mark texture, built from its 64 colour indices
// (an 8 x 8 mark). Least form: the texture is made by the renderer's
// generated textures later; the indices handed over are kept for it and for
// tests. Main thread only.

#include <array>
#include <cstdint>

namespace Gameplay::CharacterStats {

struct CastleMarkRequest {
    int bitmap = 0;
    std::array<std::uint8_t, 64> colours{};
    bool flag = false;
    int builds = 0;
};

/// Builds the mark texture `bitmap` from `colours` (4-bit indices).
void CreateCastleMark(int bitmap, const std::array<std::uint8_t, 64>& colours, bool flag);
[[nodiscard]] const CastleMarkRequest& LastCastleMark();
void ResetCastleMark();

}  // namespace Gameplay::CharacterStats
