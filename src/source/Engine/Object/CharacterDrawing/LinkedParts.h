#pragma once
// The linked parts a character carries (weapons in the hands or on the back,
// wings and capes, the imp companion, quest items, phoenix-glove glows):
// each frame during the update, UpdateAttachedParts decides which are
// carried and how, plans them with the attachment planner
// (CharacterAttachments.h), animates and places them and evaluates their
// bones once; the drawing of the same frame reuses those bones when the
// placement has not changed. Main thread only, after the character's pose
// is current.

#include "Engine/Object/CharacterAttachments.h"

class CHARACTER;
struct OBJECT;

namespace Engine::Object {

/// Where a linked part sits this frame: the parent matrix, body origin and
/// body scale of the part's model, and the offset from the bone after
/// rotation and scaling (zero on the back).
struct Placement {
    float ParentMatrix[3][4] = {};
    float Position[3] = {};
    float Angle[3] = {};
    float Offset[3] = {};
    float Scale = 0.0f;
};

/// Places model `type` on bone `linkBone` of `pose` (null: the character
/// object's own pose) with the offset, in the hand or on the back.
[[nodiscard]] Placement PlaceLinkedPart(float x, float y, float z, const CHARACTER* c, unsigned char linkBone,
                                        float scale, int type, bool onBack, bool primaryHand,
                                        const float (*pose)[3][4] = nullptr);

/// Evaluates the bones of model `type` for `posed` into `bones` (200
/// matrices); nothing when the model is not loaded.
void PoseLinkedPart(const CHARACTER* c, int type, bool onBack, const Attachments::Posed& posed,
                    Attachments::BoneMatrix* bones);

/// Link bones and speeds of the wing, quest item, imp and a back-carried
/// model 3277.
void PrepareCarriedParts(CHARACTER* c);
/// Link bones, actions and speeds of the held weapons for this frame.
void PrepareHeldWeapons(CHARACTER* c);
/// Plans, animates, places and poses the character's linked parts for the
/// coming draw; nothing for a character without a slot table.
void UpdateAttachedParts(CHARACTER* c);

/// Steps the cloth of the body parts and the effects tied to them.
void UpdatePlayerBodyParts(CHARACTER* c);
/// The imp companion's glow: a red sprite at bone 34 of the pose.
void SpawnImpLight(CHARACTER* c, OBJECT* o);

}  // namespace Engine::Object
