#pragma once
// The looks that belong to a character's model type: eye glints, bone lights
// and flames of a few monster bodies, and on the player body the skill
// sparks of some actions, the party lightning, the auras kept alive while a
// buff lasts, the sparkle of a full armour set and the trail of some boots.
// The per-frame effect pass asks UpdateCharacterTypeEffects first for every
// drawn character and tries the per-map monster hooks only when it answers
// false. Creations go to the sprite queue and the effect, particle and joint
// pools; looks kept alive by a buff are searched for before they are made.
// Main thread only, after the animation workers finished the poses.

class BMD;
class CHARACTER;
struct OBJECT;

/// 1 when o's model type is one of the handled types (it then made its
/// looks), else 0 with nothing done. `b` is the body model of o's type.
[[nodiscard]] int UpdateCharacterTypeEffects(CHARACTER* c, OBJECT* o, BMD* b);

/// The weapon aura of buffs 1 and 3 and the defence aura; nothing under
/// buff 18.
void UpdateBuffAuraEffects(CHARACTER* c, OBJECT* o, BMD* b);
