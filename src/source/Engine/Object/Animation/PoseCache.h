#pragma once
// The pose cache: an object's last evaluated bone matrices (BoneTransform)
// with a key of every input that shaped them (PoseCache), so that the pose
// of a frame is evaluated once however many callers ask for it. The same
// file holds the character-side inputs of an evaluation: the crossfade
// between two actions of a player body and the movement pose key.
//
// Threads: Build, IsCurrent, Record, AnimateBones, CurrentMovementPoseKey
// and CharacterPoseFade run on the animation workers for their own objects
// while the main thread waits; World, Invalidate, Release and UpdatePoseFade
// run on the main thread only.

#include <array>

#include "Render/Models/ZzzBMD.h"

class CHARACTER;
struct OBJECT;

namespace Engine::Object::Pose {

inline constexpr int kPoseBones = 200;

/// Evaluates the model-space pose of the object's current action into its
/// buffer and records the key. Needs a buffer.
void Build(OBJECT* object, BMD* model);
/// The world-space pose, allocating the buffer on first use and rebuilding
/// when stale; sets PoseInUse. The buffer lives until Release.
float (*World(OBJECT* object, BMD* model))[3][4];
[[nodiscard]] bool IsCurrent(const OBJECT* object, const BMD* model, bool world);
void Record(OBJECT* object, const BMD* model, bool world);
void Invalidate(OBJECT* object);
/// Frees a buffer that World allocated; leaves a borrowed one alone.
void Release(OBJECT* object);

}  // namespace Engine::Object::Pose

namespace Engine::Characters {

using MovementPoseKey = std::array<float, 9>;

/// One evaluation of `object`'s pose into `out` (`action` -1: the model's
/// own current action).
void AnimateBones(const OBJECT* object, BMD& model, BoneMatrix34* out, float frame, bool world, short action);
[[nodiscard]] MovementPoseKey CurrentMovementPoseKey(const OBJECT* object);
/// The running crossfade of a character in `blend`; null without one.
const BMD::PoseBlend* CharacterPoseFade(const CHARACTER* c, BMD::PoseBlend* blend);
/// Once per animation step, before the frame advances: runs the crossfade
/// on, or starts one when the action changed.
void UpdatePoseFade(CHARACTER* c, OBJECT* o, float playSpeed);
/// The fade length in seconds for a change to `action`.
[[nodiscard]] float FadeDurationFor(int action);

}  // namespace Engine::Characters
