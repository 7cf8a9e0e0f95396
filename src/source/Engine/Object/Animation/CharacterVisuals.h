#pragma once
// The per-frame visual upkeep of one character: its body model placed where
// the object stands, the head turned, the safe-zone mark, the stone burst of
// a character rising from the ground, the ground light of glowing weapons,
// and the look of the character's model type (smoke, fire, sparks, eyes,
// scrolling glow textures, lightning between bones, NPC ambient sounds, the
// body glow, footsteps and wading of players). Model types without a look
// of their own go to the per-map monster visual hooks. Effects, lights and
// sounds go through the animation services. Main thread only, after the
// poses of the frame are current.

class CHARACTER;
struct OBJECT;

void MoveCharacterVisual(CHARACTER* c, OBJECT* o);
