#pragma once
// The layer motions of look data: how a shine layer's texture coordinates
// move. The look data files name them; model drawing turns each into its
// render flag (Render::ModelDrawing::RenderFlagOf).

#include <cstdint>
#include <optional>
#include <string_view>

namespace Data::Looks {

enum class Motion : std::uint8_t {
    SlowDrift = 0,
    FastSweep = 1,
    FollowsLight = 2,
    Swirl = 3,
    StrongSwirl = 4,
    Stripes = 5,
    VerySlowDrift = 6,
    OilSheen = 7,
    StillShine = 8,
};

/// The motion a look file names ("slowDrift" ... "stillShine"); none for
/// any other name.
[[nodiscard]] std::optional<Motion> MotionNamed(std::string_view name);

}  // namespace Data::Looks
