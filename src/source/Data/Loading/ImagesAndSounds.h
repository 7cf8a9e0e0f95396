#pragma once
// The basic data steps "images" (the inventory and trade window images)
// and "sounds" (the game sounds by sound id, with the event sounds at their
// places). Each file comes from the sound file table that step 0 loaded; an
// id without a file is logged by the sound layer and the list goes on.
// Main thread.

#include <span>

#include "Audio/Ids/ESound.h"

/// Step 7; whether its last load succeeded.
bool OpenImages();

/// Step 8.
void OpenSounds();

namespace Data::Loading {

/// The game sounds step 8 loads by id, in their order, in three runs: before
/// the Christmas and New Year sounds, between those and the summer sounds,
/// and after the summer sounds.
[[nodiscard]] std::span<const ESound> GameSoundsBeforeXmas();
[[nodiscard]] std::span<const ESound> GameSoundsBeforeSummer();
[[nodiscard]] std::span<const ESound> GameSoundsAfterSummer();

}  // namespace Data::Loading
