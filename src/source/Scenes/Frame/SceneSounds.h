#pragma once
// The per-frame lighting, connection and sound steps of the scene draw, in
// least form: the dynamic lights submitted, the game connection watched, and
// the world's ambient sounds and music started and stopped. They join here
// later; until then the steps do nothing.
//
// Main thread only.

namespace Scenes::Lighting {

/// Hands the frame's dynamic lights to the renderer.
void SubmitDynamicLights();

/// Starts the world's ambient sounds, stops the inactive ones and manages
/// the background music.
void UpdateAmbientSoundsAndMusic();

}  // namespace Scenes::Lighting

/// Tells a lost game connection apart from an expected close and leads to a
/// reconnect or a message.
void CheckServerConnection();
