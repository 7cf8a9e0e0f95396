#pragma once
// Drawing a part model on an object's body: the body parts of a character
// (helm, armour, pants, gloves, boots) share the body's skeleton and pose,
// and a monster body draws itself as its own part. In a shadow pass
// (ShadowPass, DrawsShadow) the planar ground shadow is drawn instead of
// the model, with the owner's cloth when asked.
//
// Least form: the model is placed on the owner's drawn pose with the owner's
// scale and position, lit by the given light and drawn with the given render
// flags; the item looks (glow levels, option shines, after-images) join
// later behind the same call. Main thread only.

struct OBJECT;

/// Draws part model `modelType` on `owner`'s drawn pose (DrawnPose), lit by
/// `light` (three floats) at `alpha` with legacy render flags; nothing when
/// the model is not loaded, the owner has no pose or `alpha` is 0.01 or
/// less. A cloaked owner (buff 18) shows only a chrome ghost pass. `withCloth` adds the
/// owner's cloths to the ground shadow.
void RenderPartObject(OBJECT* owner, int modelType, const float* light, float alpha, int renderFlags,
                      bool withCloth = false);

/// Draws model `modelType` as a linked part with the active bone matrices
/// (SetActiveBoneTransform) and the placement its caller put into the model
/// (body origin and scale); inside a shadow pass its ground shadow.
void RenderLinkedPartModel(int modelType, const float* light, float alpha, int renderFlags);

/// Lets ground shadows read cloth particles (CPhysicsCloth arrays) so that
/// capes cast their shadow with the body.
void InstallClothShadowReader();
