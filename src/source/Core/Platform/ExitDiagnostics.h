#pragma once
// Why the program was asked to exit, for the log.

#include <functional>
#include <string_view>

namespace Core::Platform {

/// Nothing to record on this platform: the player's own choice to leave
/// needs no confirmation from the system.
void NotePlayerChoseToExit();

namespace ExitDiagnostics {

/// Logs on `core` the reason together with the current scene. Does not end
/// the program.
void NoteExitRequest(std::string_view reason);

/// Tells the diagnostics how to read the current scene number.
void SetSceneProvider(std::function<int()> provider);

}  // namespace ExitDiagnostics
}  // namespace Core::Platform
