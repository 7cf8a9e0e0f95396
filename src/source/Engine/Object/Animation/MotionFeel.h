#pragma once
// The body motion feel of player bodies: flying characters bank into turns,
// pivot about a point above their feet and bob; riders lean; the upper body
// lags behind a turn and springs back; sudden heading changes are shown as
// fast eased turns; bodies tilt on slopes; walking starts with a short ramp.
// Active only while EnhancedMovement is on; when it is off every value
// decays to zero or keeps its neutral value. Each effect adds only the
// change of its offset to Angle or Position, so the next frame can take it
// back out. MoveCharacterClient calls the four updates once per frame in
// the order UpdateFlightFeel, UpdateTurnLag, UpdateSlopeLean,
// UpdateSnapTurn. Main thread only.

class CHARACTER;
struct OBJECT;

namespace Engine::Characters {

[[nodiscard]] bool IsRiding(const CHARACTER* c);
[[nodiscard]] bool IsFlyingOrHovering(const OBJECT* o);
[[nodiscard]] float MountLeanFromRider(float lean);
/// Zeroes the pivot shift without touching Position (for code that sets a
/// position outright).
void ForgetFlightPivotShift(CHARACTER* c);
void UpdateFlightFeel(CHARACTER* c);
void UpdateTurnLag(CHARACTER* c);
void UpdateSlopeLean(CHARACTER* c);
void UpdateSnapTurn(CHARACTER* c);
/// Advances the walk-start ramp by one walking step; returns Momentum.
float StepMomentum(CHARACTER* c);
[[nodiscard]] bool StandsOnFoot(const CHARACTER* c);

}  // namespace Engine::Characters
