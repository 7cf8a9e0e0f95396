#pragma once
// The hero's pending action: what the hero does when it reaches an object
// (CHARACTER::WalkPurpose holds it for the hero), and the call that
// performs it. The hero control installs the performer; until then the
// call only hands its arguments to the installed performer, if any.
// Main thread only.

#include <cstdint>
#include <functional>

class CHARACTER;
struct OBJECT;

/// The pending action that picks up the ground item of ItemKey.
inline constexpr std::uint8_t kHeroActionPickUp = 1;

/// Performs `hero`'s pending action on `object`; `now` skips the wait for
/// the next action slot.
void Action(CHARACTER* hero, OBJECT* object, bool now);

namespace Gameplay::Hero {

using ActionPerformer = std::function<void(CHARACTER* hero, OBJECT* object, bool now)>;

/// Replaces the performer; an empty one makes Action do nothing.
void SetActionPerformer(ActionPerformer performer);

}  // namespace Gameplay::Hero
