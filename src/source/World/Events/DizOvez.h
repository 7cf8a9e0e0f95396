#pragma once
// The Dizovez event's state, so far its reset and the fortress occupation
// state that the world loading picks the terrain files by: the connection
// flow clears it when the client returns to the login scene.

namespace M34DizOvez1st {

/// Resets the event state (notices, timers, altar and rank data). Main thread.
void DizOvezMVPInit();
/// How often the state was reset since the start of the process.
[[nodiscard]] int MVPInitCount();
/// The fortress occupation state (0 none, 1 and 2 the occupied phases) as
/// the server sent it last; 0 after a reset.
[[nodiscard]] int IsDizOvez1stMVPStart();
void SetDizOvez1stMVPState(int state);
/// Whether the current world is the Dizovez fortress (world 34).
[[nodiscard]] bool IsDuvIdiv1st();

}  // namespace M34DizOvez1st
