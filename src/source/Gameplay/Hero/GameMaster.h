#pragma once
// Whether the hero is a game master, as the camera switch and the attack
// rules ask it.

/// True when the hero is a player drawn with the game-master model (model
/// type 1198, sub-type 195), carries the game-master buff state (28) or its
/// control code has bit 0x20 or 0x08. False without a hero.
/// Main thread.
[[nodiscard]] bool IsGMCharacter();
