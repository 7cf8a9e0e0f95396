#pragma once
// The geometry of the loading screen: the crop of its 2:1 backdrop that keeps
// the bar's cavity in view, the fill quad for a progress fraction, where the
// progress text goes, and the progress fractions themselves. All pure.

#include <cstdint>
#include <optional>
#include <span>

#include "Scenes/Backdrop/BackdropCrop.h"

namespace vaar::scenes {

/// The empty bar in the backdrop picture, in picture fractions.
inline constexpr BackdropCrop kLoadingCavity{0.2056f, 0.6355f, 0.7936f, 0.7458f};

/// The fill quad: screen fractions and texture coordinates.
struct LoadingFill {
    float xLeft = 0.0f;
    float yTop = 0.0f;
    float xRight = 0.0f;
    float yBottom = 0.0f;
    float uLeft = 0.0f;
    float vTop = 0.0f;
    float uRight = 0.0f;
    float vBottom = 0.0f;
};

/// Where the progress text goes: its top-left corner in the caller's view
/// units and the factor for the caller's text units (0: draw nothing).
struct LoadingTextPlacement {
    float x = 0.0f;
    float y = 0.0f;
    float scale = 0.0f;
};

/// One phase of a load of several phases.
struct LoadingPhase {
    float weight = 0.0f;
    std::uint64_t steps = 0;
    std::uint64_t stepsDone = 0;
    std::uint64_t partDone = 0;
    std::uint64_t partTotal = 0;
    bool done = false;
};

/// A fraction that never goes back.
struct MonotonicFraction {
    float value = 0.0f;
    /// Raises the value to x (at most 1) when x is larger; the value.
    float Advance(float fraction);
};

/// The loading backdrop's crop for a view aspect (width / height).
[[nodiscard]] BackdropCrop LoadingScreenCrop(float viewAspect);

/// The bar's fill for a fraction under the crop; none when nothing shows.
[[nodiscard]] std::optional<LoadingFill> LoadingFillQuad(BackdropCrop crop, float fraction, float uExtent,
                                                         float vExtent);

/// The progress text's place for a view of vw by vh and a text of tw by th.
[[nodiscard]] LoadingTextPlacement LoadingProgressTextPlacement(BackdropCrop crop, float viewWidth,
                                                                float viewHeight, float textWidth,
                                                                float textHeight);

/// done / total, at most 1; 1 when total is 0.
[[nodiscard]] float LoadingFractionOfFrames(std::uint32_t done, std::uint32_t total);

/// The weighted fraction of the phases; 1 for none or no positive weight.
[[nodiscard]] float LoadingPhasesFraction(std::span<const LoadingPhase> phases);

}  // namespace vaar::scenes
