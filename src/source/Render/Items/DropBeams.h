#pragma once
// The light beams that stand over valuable items on the ground: which kind of
// beam an item gets and how each kind looks. Stateless; any thread.

#include <cstdint>

namespace Render::Items {

/// Beam kinds: none, jewel, excellent, set.
inline constexpr int kNoBeam = 0;
inline constexpr int kJewelBeam = 1;
inline constexpr int kExcellentBeam = 2;
inline constexpr int kSetBeam = 3;

/// The look of one beam kind; a height of 0 or less draws nothing.
struct DropBeamStyle {
    float height = 0.0f;
    float width = 0.0f;
    float color[3] = {};
    bool ring = false;
};

/// The beam kind of an item: set items first, then excellent items that are
/// not wings, then jewels.
[[nodiscard]] int DropBeamFor(bool jewel, bool wing, bool excellent, bool set);

/// The look of `kind`; any unknown kind has height 0.
[[nodiscard]] DropBeamStyle StyleFor(int kind);

/// The beam brightness at world time `timeMs`: a 1.6 s pulse between 0.75
/// and 1.
[[nodiscard]] float DropBeamPulse(std::int64_t timeMs);

}  // namespace Render::Items
