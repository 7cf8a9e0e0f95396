#pragma once
// Attack effects: every frame of an attack, right after its stage rule,
// AttackEffect spawns the attack effects of monsters (by monster kind) and
// the bolts and beams that fly from an attacker's weapons to its target.
// Steps "at attack frame n" fire once per attack (LastAttackEffectFrame);
// continuous emissions pass the per-reference-frame gate. Random draws
// come from Random::Rand in the order written here. Main thread only.

class CHARACTER;
struct OBJECT;

void AttackEffect(CHARACTER* c);
/// 1 for a player body swinging its left-hand weapon (actions 41, 42), else 0.
[[nodiscard]] int GetHandOfWeapon(const OBJECT* o);
