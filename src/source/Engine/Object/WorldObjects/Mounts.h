#pragma once
// Mounts and companions: riders sit on a model object that follows them and
// plays the mount's own actions chosen from the rider's action; two helper
// items give a small companion that flies around its owner. All of them live
// in one pool of ten places.
//
// The equipment handlers create mounts (CreateMount) and the character code
// deletes them with their owner (DeleteMount, through the character
// services once InstallMounts ran). A frame of the world scene: MoveMounts
// after the characters, CullMounts inside the world culling, RenderMount in
// the world pass. Main thread only.

#include <span>

struct OBJECT;
struct tagITEM;

inline constexpr int kMaxMounts = 10;

/// Offers a mount of `modelType` for `owner` to the places in order; nothing
/// in a Vuzav Uduroz world, for an owner that is not a player model (but the
/// flying companion 7862), or when every place is taken.
void CreateMount(int modelType, const float position[3], OBJECT* owner, int subType = 0, int unused = 0);
/// Fills `place` when it is free; true when the caller is to try the next
/// place (the place is taken).
bool CreateMountSub(int modelType, const float position[3], OBJECT* owner, OBJECT* place, int subType = 0,
                    int unused = 0);
/// Frees every place of `owner`.
void DeleteMount(const OBJECT* owner);
/// Whether an item is a riding or companion helper item.
[[nodiscard]] bool IsMount(const tagITEM* item);
/// Marks the places in view.
void CullMounts();
/// Moves every place.
void MoveMounts();
/// Moves one mount; `force` keeps it visible in a safe zone.
void MoveMount(OBJECT* mount, bool force);
/// Draws every live place in view.
void RenderMount();
/// Draws one mount when live and in view (or forced).
void RenderMount(OBJECT* mount, bool force);

namespace Engine::Object::WorldObjects {

/// The ten mount places.
[[nodiscard]] std::span<OBJECT> MountPlaces();

/// Puts DeleteMount into the character services.
void InstallMounts();

}  // namespace Engine::Object::WorldObjects
