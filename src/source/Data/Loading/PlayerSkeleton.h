#pragma once
// The set-up of the player skeleton after it is opened: its head and the
// two bones after it, the play speed of every action the game tunes, and the
// actions that hold their last key. Pure over the model it is given.

#include <cstdint>
#include <span>

class BMD;

namespace Data::Loading {

/// A run of player actions played at one speed.
struct PlayerActionSpeed {
    std::uint16_t first;
    std::uint16_t last;
    float speed;
    bool onlyPastAction313;  // applied only to models of more than 313 actions
};

/// The tuned speeds in action order.
[[nodiscard]] std::span<const PlayerActionSpeed> PlayerActionSpeeds();

/// Bones 6 and 13 after the head, head bone 20, the tuned speeds of the
/// actions the model has, and actions 72, 229, 231 and 232 holding their
/// last key. Actions not tuned keep the speed read from the file.
void SetUpPlayerSkeleton(BMD& model);

}  // namespace Data::Loading
