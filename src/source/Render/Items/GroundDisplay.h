#pragma once
// How an item model lies on the ground: its angle, scale and height offset,
// whether it lies higher, and whether it is drawn on the player body. Until
// the per-model display table arrives every model lies flat at its own
// origin with its own scale. Stateless; any thread.

namespace Render::Items::Display {

struct GroundDisplay {
    float angle[3] = {};
    float scale = 1.0f;
    bool hasScale = false;
    float heightOffset = 0.0f;
};

/// The ground display of item model `modelType`.
[[nodiscard]] GroundDisplay GetGroundDisplay(int modelType);
/// True when the model lies 40 units higher than other items.
[[nodiscard]] bool IsLiftedOnGround(int modelType);
/// True when the model is drawn on the player body model's skeleton.
[[nodiscard]] bool IsDrawnOnCharacterSkeleton(int modelType);

}  // namespace Render::Items::Display
