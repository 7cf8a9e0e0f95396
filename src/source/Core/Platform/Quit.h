#pragma once
// Process-wide quit request.
//
// Anything may ask the client to leave its main loop; the shell checks the
// flag at the top of every frame and leaves through the teardown stack.

namespace Core::Platform {

/// Sets the process-wide quit flag and pushes an SDL quit event. A failed push
/// is logged on `core`; the flag stays set. Thread-safe.
void RequestQuit();

/// True once RequestQuit was called. Thread-safe.
[[nodiscard]] bool QuitRequested();

/// Clears the flag: for tests only.
void ResetQuitRequestForTests();

}  // namespace Core::Platform
