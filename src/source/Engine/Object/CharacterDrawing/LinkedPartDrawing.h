#pragma once
// Drawing one linked part on its owner's bone, reusing the bones that the
// update planned when the placement has not changed since (else posing the
// part now into a pooled draw-time bone array), and drawing what a
// character carries on its back. Main thread only, during the draw pass,
// after the animation batch has finished.

class CHARACTER;
struct OBJECT;
struct _PART_t;

namespace Engine::Object {

/// Replaces the scale and light of a linked part.
struct LinkedPartLook {
    float Scale = 1.0f;
    const float* Light = nullptr;  // three floats
};

/// Draws one linked part at offset (x, y, z) from its link bone (a negative
/// `linkBone` takes the part's own) and returns the bone array it was drawn
/// with: the slot's planned bones, a pooled draw-time array, or the global
/// BoneTransform when the part is not drawn or the character has no slots.
const float (*RenderLinkObject(float x, float y, float z, const CHARACTER* c, const _PART_t* part, int type, int level,
                               int option, bool onBack, bool drawFlag, int renderFlags, bool primaryHand, int linkBone,
                               const LinkedPartLook* look = nullptr))[3][4];

/// Draws the weapons on the back, the quest item, the part objects, the wing
/// or cape and the imp; true when the weapons are on the back.
bool RenderCharacterBackItem(const CHARACTER* c, const OBJECT* o, bool drawFlag);

}  // namespace Engine::Object
