#pragma once
// The extra player actions: the player skeleton (model 1198) holds actions
// 0..283; actions 284..313 live in Data\Player\PlayerExtraActions.bmd,
// built on the same skeleton, and are appended to the player model right
// after it is loaded. Every check runs before the player model is touched:
// a refused append leaves it exactly as it was, with one `data` error line
// naming the reason. Main thread, start-up.

#include <cstdint>
#include <string>

class BMD;

namespace Engine::Object {

inline constexpr int kPlayerBaseActions = 284;
inline constexpr int kPlayerExtraActions = 30;
inline constexpr int kPlayerAllActions = kPlayerBaseActions + kPlayerExtraActions;

enum class ExtraActionsResult : std::uint8_t {
    Appended = 0,
    NoFile = 1,           ///< nothing is at the path; not logged
    AlreadyExtended = 2,  ///< the player model holds more than 284 actions; not logged
    Refused = 3,          ///< a check failed; logged, the player model unchanged
};

/// The first difference between two skeletons; empty when they match bone
/// for bone (dummy bones compare only as dummies).
[[nodiscard]] std::string SkeletonDifference(const BMD& player, const BMD& other);
/// Appends the actions of folder + file to `player` when every check passes.
ExtraActionsResult AppendPlayerExtraActions(BMD& player, const wchar_t* folder, const wchar_t* file);
/// The same for model slot 1198 and Data\Player\PlayerExtraActions.bmd;
/// Refused when the model table does not exist.
ExtraActionsResult OpenPlayerExtraActions();

}  // namespace Engine::Object
