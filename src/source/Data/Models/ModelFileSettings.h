#pragma once
// Settings of one entry of the model file table: the clip and crossfade of
// each action, and the level-of-detail thresholds. Plain records; the table
// reader fills them, the glTF loader copies them into the skinned model.

#include <optional>
#include <string>
#include <vector>

namespace Data::Models {

/// The settings of one action: the glTF animation that plays it (may be
/// empty) and a crossfade in ticks (finite, 0 or more).
struct ActionClip {
    std::string clip;
    std::optional<float> crossfade;
};

/// Level-of-detail thresholds: at most two positive fractions of the screen
/// height, each below the one before (below the first level 1 is drawn,
/// below the second level 2), and the hysteresis (0 to below 1).
struct LodSettings {
    std::vector<float> screenHeights{0.2f, 0.1f};
    float hysteresis = 0.1f;
};

}  // namespace Data::Models
