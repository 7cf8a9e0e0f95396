#pragma once
// The Dizovez event's state, so far its reset: the connection flow clears
// it when the client returns to the login scene.

namespace M34DizOvez1st {

/// Resets the event state (notices, timers, altar and rank data). Main thread.
void DizOvezMVPInit();
/// How often the state was reset since the start of the process.
[[nodiscard]] int MVPInitCount();

}  // namespace M34DizOvez1st
