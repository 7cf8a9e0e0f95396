#pragma once
// The effect requests that the targeted casts and the area casts share: an
// effect or joint at a point, the summon flares at the bones of a model,
// the chaotic blade's shine and ghost lines, the multi-shot models. They go
// to the effect pools' request record. Main thread only.

#include <string_view>

struct OBJECT;

namespace Network::World {

/// An effect named by its symbol at `position`, owned by `owner`.
void EffectAt(std::string_view symbol, const float position[3], const OBJECT* owner, int subType, float scale,
              int carried = 0);
/// A joint named by its symbol at `position`, owned by `owner`.
void JointAt(std::string_view symbol, const float position[3], const OBJECT* owner, int subType, float scale);
/// The point one tile (100 units) ahead of the object along its heading.
void PointAhead(const OBJECT& o, float out[3]);
/// A random bone of the object's model in world space; the object's own
/// position when the model table, the model or its bones are missing.
void RandomBonePoint(const OBJECT& o, float out[3]);
/// The summon flares at `at`: 19 flare joints, the summon model, three
/// twilight effects (kinds 0-2 when `kindedTwilights`, else kind 0) and two
/// flares (kind 3), the last five at random bones of its model.
void SummonFlares(const OBJECT& at, bool kindedTwilights);
/// The chaotic blade at the caster: five shine effects (kind 3) and eight
/// ghost line joints (size 20) scattered sideways and upward.
void ChaoticBladeVisuals(const OBJECT& caster);
/// The multi-shot arrows ahead of the caster and the blade model that
/// carries the caster's slot (-1 when it is not in the table).
void MultiShotVisuals(const OBJECT& caster, int casterSlot);

}  // namespace Network::World
