#pragma once
// Which cloths a character has, built with their fixed parameters the first
// time they are needed, stepped each frame, hidden where the look asks for
// it, and deleted when the character changes or goes away. The simulation
// is the world objects' (PhysicsCloth.h). A character's cloths hang on its
// object (Cloth, ClothCount); body parts may own cloths of their own.
//
// A change of wing or class takes effect only after DeleteCloth (the
// equipment and transformation handlers call it); the armour cloth of base
// class 4 is the one cloth that follows the equipment frame by frame.
// Main thread only.

class CHARACTER;
struct OBJECT;
struct _PART_t;

/// Builds, follows and steps the character's cloths for this frame.
void UpdateCharacterCloth(CHARACTER* c);

/// Deletes the object's cloths, the cloths of the character's six body parts
/// and the cloths of `part`; each argument may be null. Part cloth counts
/// stay; a cleared pointer means the part has no cloth.
void DeleteCloth(CHARACTER* c, OBJECT* o, _PART_t* part);

/// Steps every cloth of the object 5 sub-steps of 0.005, or holds them still
/// while the object is frozen (buff 61 or 72, unless its sub-type is 249);
/// a torn cloth deletes all of the object's cloths.
void SimulateTransformSkinCloth(OBJECT* o);

/// Whether cloth `index` of the character is hidden this frame; `tint` is
/// the cloak tint (three floats).
[[nodiscard]] bool IsCloakClothHidden(const CHARACTER* c, int index, const float* tint);
