#pragma once
// The per-frame connection and sound steps of the scene draw: the game
// connection watched, and the world's ambient sounds and music started and
// stopped (Scenes/World/WorldSounds.h). The dynamic lights go through
// Scenes/World/SceneLighting.h.
// The connection watch joins here later; until then it does nothing.
//
// Main thread only.

namespace Scenes::Lighting {

/// Starts the world's ambient sounds, stops the inactive ones and manages
/// the background music.
void UpdateAmbientSoundsAndMusic();

}  // namespace Scenes::Lighting

/// Tells a lost game connection apart from an expected close and leads to a
/// reconnect or a message.
void CheckServerConnection();
