#pragma once
// The hero's head and body following the cursor while it stands: the head
// turns toward the cursor within a cone behind the camera's view, and after
// standing still for 40 frames (plain movement) or once the cursor has
// stayed away long enough (enhanced movement) the body turns to face it and
// the turn is reported to the server. Main thread only.

class CHARACTER;

namespace GameLogic::HeroControl {

/// Sets the hero's head look for this frame; returns whether the hero looks
/// at the cursor.
bool UpdateHeadLook(CHARACTER& hero);

/// The standing turn toward the cursor (classic or enhanced); `lookAtCursor`
/// comes from UpdateHeadLook.
void TurnTowardCursor(CHARACTER& hero, bool lookAtCursor);

/// Clears the enhanced turn state (the hero walks).
void ClearCursorTurn();

/// Actions during which a standing hero may turn toward the cursor.
[[nodiscard]] bool ActionAllowsTurn(int action);

/// The half width of the legacy screen the cursor angles are measured from.
inline constexpr float kHalfScreenWidth = 320.0f;

}  // namespace GameLogic::HeroControl
