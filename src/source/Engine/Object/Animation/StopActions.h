#pragma once
// What follows the end of an action: the animation step asks one of three
// handlers when a character's action has played to its end. Player bodies
// mostly return to their stand action, player-body NPCs pick an idle gesture
// and say a line, other models return to idle or pick one at random. Also
// the fixed lines some NPCs say while they stand, and the report of the
// hero's tile after a long stand in Vuzav Uduroz. Random choices draw from
// Random::Rand in the order written here. Main thread only.

class CHARACTER;
struct OBJECT;

void PlayerStopAnimationSetting(CHARACTER* c, OBJECT* o);
void PlayerNpcStopAnimationSetting(CHARACTER* c, OBJECT* o);
void EtcStopAnimationSetting(CHARACTER* c, OBJECT* o);
void OnlyNpcChatProcess(CHARACTER* c, OBJECT* o);
/// The hero's long stand in Vuzav Uduroz: once per frame.
void CalcStopTime();

namespace Engine::Object {

/// The animation step the castle monsters' end-of-action rule runs once
/// more; set by the stepping code (null: nothing).
using AnimateAgain = void (*)(CHARACTER* c, OBJECT* o);
void SetAnimateAgain(AnimateAgain step);

/// Forgets the remembered tile and time of CalcStopTime: for tests.
void ResetStopTimeForTests();

}  // namespace Engine::Object
