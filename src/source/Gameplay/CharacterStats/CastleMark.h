#pragma once
// The castle owner's guild mark texture, built from its 64 colour indices
// (an 8 x 8 mark): painted as a framed plate into the texture the caller
// names (GuildMarks.h); the last request is also kept for inspection.
// Main thread only.

#include <array>
#include <cstdint>

namespace Gameplay::CharacterStats {

struct CastleMarkRequest {
    int bitmap = 0;
    std::array<std::uint8_t, 64> colours{};
    bool flag = false;
    int builds = 0;
};

/// Paints the castle plate into texture `bitmap` from `colours` (4-bit
/// indices); a texture that is not loaded logs an error and stays as it was.
void CreateCastleMark(int bitmap, const std::array<std::uint8_t, 64>& colours, bool flag);
[[nodiscard]] const CastleMarkRequest& LastCastleMark();
void ResetCastleMark();

}  // namespace Gameplay::CharacterStats
