#pragma once
// What happens to a character's body after it dies (buffs dropped, fading
// and sinking, vanishing, bombs in Vuzav Uduroz, break-up after some deaths,
// bubbles in two maps), how a pushed character slides to its target tile,
// how thrown or toppling bodies fly, the dust some monsters raise, the eye
// points that follow bones and the hero's timed attribute states. The
// per-frame update calls PushingCharacter, DeadCharacter and
// HeroAttributeCalc for each character. Random draws come from
// Random::Rand in the order written here. Main thread only.

class BMD;
class CHARACTER;
struct OBJECT;

void DeadCharacter(CHARACTER* c, OBJECT* o, BMD* model);
void DeadCharacterBuff(OBJECT* o);
void FallingCharacter(CHARACTER* c, OBJECT* o);
void FallingMonster(CHARACTER* c, OBJECT* o);
void PushingCharacter(CHARACTER* c, OBJECT* o);
void MonsterDieSandSmoke(OBJECT* o);
void MonsterMoveSandSmoke(OBJECT* o);
/// Bone origins into the eye points 1..6 (e..h skipped when -1).
void MoveEye(OBJECT* o, BMD* model, int b, int c, int e, int f, int g, int h);
void HeroAttributeCalc(CHARACTER* c);
