#pragma once
// The per-frame connection and sound steps of the scene draw: the game
// connection watched, and the world's ambient sounds and music started and
// stopped (Scenes/World/WorldSounds.h). The dynamic lights go through
// Scenes/World/SceneLighting.h.
// The connection watch is Scenes/Frame/ConnectionWatch.h.
//
// Main thread only.

namespace Scenes::Lighting {

/// Starts the world's ambient sounds, stops the inactive ones and manages
/// the background music.
void UpdateAmbientSoundsAndMusic();

}  // namespace Scenes::Lighting
