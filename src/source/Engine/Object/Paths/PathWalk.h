#pragma once
// One frame of a character walking its path: the character is steered along
// a Catmull-Rom curve through the tile centres of its path (four waypoints
// between two tiles), its logical tile moves on to the next path tile, and
// arrival is reported on the frame the last tile centre is within 20 units.
//
// The caller moves the character forward along its heading by its speed;
// this step only picks the heading (or, without smooth turning, leaves it to
// the caller). Character fields: Path (step state), PositionX/PositionY (the
// logical tile), TurnTargetAngle (the heading to move on), TurnSpeed (turn
// rate), TurnPending, TurnStartAngle, TurnFinished, TurnWalkAction and the
// body-motion shift FlightPivotShift, which is taken back out of the
// position first. Main thread only.

class CHARACTER;

namespace Engine::Object::Paths {

/// Distance in world units within which a waypoint counts as reached.
inline constexpr float kWaypointReach = 20.0f;

/// Takes the path's lock and walks one frame; true when the last tile is
/// reached. With CurrentPath at or past PathNum, false with the heading
/// copied into TurnTargetAngle.
bool WalkPathStep(CHARACTER& c, bool smoothTurn);

}  // namespace Engine::Object::Paths
