#include "Engine/Object/Paths/PathWalk.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Object/Angles.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/Paths/LegacyPaths.h"
#include "Engine/Object/WorldObjects/HeadingTurns.h"

namespace Engine::Object::Paths {

namespace {

// Catmull-Rom weights of the previous, current, next and after-next tile
// centres for the first three sub-points; the fourth is the next centre.
constexpr std::array<std::array<float, 4>, 3> kCurveWeights = {{
    {-0.0703125f, 0.8671875f, 0.2265625f, -0.0234375f},
    {-0.0625f, 0.5625f, 0.5625f, -0.0625f},
    {-0.0234375f, 0.2265625f, 0.8671875f, -0.0703125f},
}};
constexpr float kSnapTurnAngle = 45.0f;
constexpr float kTurnDoneWithin = 0.5f;

float TileCentre(std::uint8_t tile)
{
    return (static_cast<float>(tile) + 0.5f) * 100.0f;
}

// One eased turn step of the shared turn machine over the character's
// turn fields; returns the new heading.
float EaseTowardMoveHeading(CHARACTER& c)
{
    WorldObjects::StandingTurn turn;
    turn.MoveHeading = c.TurnTargetAngle;
    turn.TurnRate = c.TurnSpeed;
    WorldObjects::TurnSubject subject{c.Object, turn};
    subject.enhanced = true;
    subject.walkingPath = true;
    const float heading = WorldObjects::TurnTowardsMoveHeading(subject);
    c.TurnSpeed = turn.TurnRate;
    return heading;
}

}  // namespace

bool WalkPathStep(CHARACTER& c, bool smoothTurn)
{
    OBJECT& o = c.Object;
    c.TurnPending = 0;
    c.TurnFinished = 0;
    c.TurnWalkAction = -1;
    for (int i = 0; i < 2; ++i) {
        o.Position[i] -= c.FlightPivotShift[i];
        c.FlightPivotShift[i] = 0.0f;
    }

    PATH_t& path = c.Path;
    const PathLock lock(path);
    if (path.CurrentPath >= path.PathNum) {
        c.TurnTargetAngle = o.Angle[2];
        return false;
    }

    const int last = path.PathNum - 1;
    const int current = path.CurrentPath;
    const auto at = [&](int index) { return static_cast<std::size_t>(std::clamp(index, 0, last)); };
    if (path.CurrentPathFloat == 0) {
        c.PositionX = path.PathX[at(current + 1)];
        c.PositionY = path.PathY[at(current + 1)];
    }

    float waypoint[2];
    const int sub = path.CurrentPathFloat;
    if (sub >= 3) {
        waypoint[0] = TileCentre(path.PathX[at(current + 1)]);
        waypoint[1] = TileCentre(path.PathY[at(current + 1)]);
    } else {
        const auto& w = kCurveWeights[static_cast<std::size_t>(sub)];
        waypoint[0] = 0.0f;
        waypoint[1] = 0.0f;
        for (int k = 0; k < 4; ++k) {
            waypoint[0] += w[static_cast<std::size_t>(k)] * TileCentre(path.PathX[at(current - 1 + k)]);
            waypoint[1] += w[static_cast<std::size_t>(k)] * TileCentre(path.PathY[at(current - 1 + k)]);
        }
    }

    const bool enhanced = Engine::Characters::Detail::s_enhancedMovement;
    const float dx = waypoint[0] - o.Position[0];
    const float dy = waypoint[1] - o.Position[1];
    if (std::sqrt(dx * dx + dy * dy) <= kWaypointReach) {
        path.CurrentPathFloat = static_cast<std::uint8_t>(sub + 1);
        if (path.CurrentPathFloat > 3) {
            path.CurrentPathFloat = 0;
            path.CurrentPath = static_cast<std::uint8_t>(current + 1);
            if (current + 1 >= last) {
                path.CurrentPath = static_cast<std::uint8_t>(last);
                c.PositionX = path.PathX[at(last)];
                c.PositionY = path.PathY[at(last)];
                o.Position[0] = waypoint[0];
                o.Position[1] = waypoint[1];
                if (!enhanced) {
                    c.TurnSpeed = 0.0f;
                    c.TurnTargetAngle = o.Angle[2];
                } else if (smoothTurn) {
                    const float heading = EaseTowardMoveHeading(c);
                    c.TurnStartAngle = heading;
                    c.TurnPending = FarAngle(heading, c.TurnTargetAngle, true) > kTurnDoneWithin ? 1 : 0;
                }
                return true;
            }
        }
    }

    const float toWaypoint = CreateAngle(o.Position[0], o.Position[1], waypoint[0], waypoint[1]);
    if (!enhanced) {
        c.TurnSpeed = 0.0f;
        if (smoothTurn) {
            float heading = toWaypoint;
            const float difference = FarAngle(o.Angle[2], toWaypoint, false);
            if (std::fabs(difference) < kSnapTurnAngle)
                heading = TurnAngle2(o.Angle[2], toWaypoint, std::fabs(difference) * 0.5f);
            o.Angle[2] = heading;
        }
        c.TurnTargetAngle = o.Angle[2];
        return false;
    }
    c.TurnTargetAngle = toWaypoint;
    if (smoothTurn) {
        if (FarAngle(o.Angle[2], toWaypoint, true) >= kSnapTurnAngle) {
            o.Angle[2] = toWaypoint;
            c.TurnSpeed = 0.0f;
        } else {
            static_cast<void>(EaseTowardMoveHeading(c));
        }
    }
    return false;
}

}  // namespace Engine::Object::Paths
