#pragma once
// The clear colour of a world frame: a colour per world, scaled by the
// light mood's background value.

#include <array>

namespace Scenes {

/// Red, green and blue of the clear colour of `world`, each times
/// `background`.
[[nodiscard]] std::array<float, 3> ClearColorOf(int world, float background);

}  // namespace Scenes
