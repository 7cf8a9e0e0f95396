#pragma once
// The hero's control, once per world frame: MoveHero turns the mouse into
// the hero's behaviour. It holds the hero during a map change, drops a walk
// watch that ended away from the hero's tile with one stop, advances the
// hero along its path and carries out the walk's purpose on arrival, tests
// the map gates, and on a taken click walks toward the character, NPC,
// ground item or ground tile under the cursor (WalkRequests.h paces the
// clicks). The world scene's move step calls it (installed by the client as
// the scene's moveHero). Main thread only.

/// The per-frame hero control.
void MoveHero();

/// The terrain layer under the hero, refreshed at the end of each frame.
extern int HeroTile;
/// How long the left button has been held, and the world time it was last up.
extern float LButtonPressTime;
extern float LButtonPopTime;

namespace GameLogic::HeroControl {

/// Whether a click may be taken this frame: the click wait has passed, no
/// NPC talk click is still held, and the last walk request is 300 ms old.
[[nodiscard]] bool ClickTaken();

}  // namespace GameLogic::HeroControl
