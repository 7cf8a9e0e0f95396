#pragma once
// The glows of held weapons in the per-frame character effect pass: one
// flicker value per character and frame, then the sprites, joints and
// particles of the right-hand and the left-hand weapon by weapon model.

class BMD;
class CHARACTER;

namespace Engine::Object {

/// Spawns the held weapons' glows of `c`; `body` is the character's model
/// (placed for this frame). Weapons without planned bones are skipped.
void SpawnHeldWeaponGlows(CHARACTER& c, const BMD* body);

}  // namespace Engine::Object
