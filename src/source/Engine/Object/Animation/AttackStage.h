#pragma once
// The stages of an attack: every frame of an attack, before its attack
// effects, AttackStage decides when the skill in progress releases (moves
// the attack clock to its end, 15) and spawns the stage effects of player
// skills. A step "at attack frame n" fires once per attack however many
// rendered frames the clock spends in n (LastAttackEffectFrame). Random
// draws come from Random::Rand in the order written here. Main thread only.

class CHARACTER;
struct OBJECT;

/// Applies the stage rule of c->Skill; always true.
bool AttackStage(CHARACTER* c, OBJECT* o);
