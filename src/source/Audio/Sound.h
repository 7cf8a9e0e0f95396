#pragma once
// The legacy sound entry points, so far without an audio back end: every
// call does nothing audible, and the stop requests are counted.

/// The legacy music stop; an empty stub by design (music has its own player).
void StopMusic();
/// Stops every playing sound; nothing while no back end exists.
void AllStopSound();
/// How often AllStopSound ran since the start of the process.
[[nodiscard]] int AllStopSoundCount();
/// Updates the listener-relative positions of the 3D sounds; nothing while
/// no back end exists.
void Set3DSoundPosition();
