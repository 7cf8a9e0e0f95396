#pragma once
// The glows, sparks and small lightnings of carried weapons, shields, bows
// and staffs. The linked-part update calls SpawnLinkedPartEffects once a
// frame for every posed part (not for shadow copies), right after its bones
// were evaluated; each call creates that frame's sprites in the sprite queue
// and its particles, effects and joints in their pools, by a fixed row per
// part model. SpawnBoneLight and SpawnEyeLights put light sprites on bones of
// a whole model (the monster looks of the character type effects use them).
//
// Random numbers come from the legacy stream in the rows' order; chances go
// through rand_fps_check, which keeps their rate per second at any frame
// rate. Main thread only, after the animation workers finished the poses.

class CHARACTER;
struct OBJECT;

/// The effects of one linked part of `c`: `model` is the part's model type,
/// `partObject` its item object template (already given the model, the
/// character's buffs and the placement's position and angle), `bones` its
/// evaluated bones (the model's bone count of them), `offset` the placement's
/// offset (not used by any row). The template's pose pointer is lent the
/// bones during the call and restored before it returns; points at bones the
/// model does not have are skipped, their random draws still made.
void SpawnLinkedPartEffects(CHARACTER* c, int model, OBJECT* partObject, float (*bones)[3][4], const float* offset);

/// One warm light sprite of `spriteType` on bone `bone` (plus the offset in
/// the bone's frame) of the object's own model and pose, owned by the object.
/// Nothing without a loaded model, a pose or such a bone.
void SpawnBoneLight(OBJECT* o, int spriteType, float scale, int bone, float x, float y, float z);

/// Two white eye glints on bones `boneA` and `boneB` of the object's own
/// model and pose; the second point is kept in the object's first eye point.
void SpawnEyeLights(OBJECT* o, int boneA, int boneB, float scale);

namespace Engine::Object {

/// The object's eye points 0 to 5 (anchors of some energy joints).
[[nodiscard]] float* EyePoint(OBJECT& o, int entry);
/// Back to the start values of the values that all carriers share: for tests.
void ResetLinkedPartEffectsForTests();

}  // namespace Engine::Object
