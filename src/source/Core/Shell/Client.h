#pragma once
// The client's life: start-up in its fixed order, the main loop and shutdown.
//
// Workflow: the program's entry registers each subsystem's start-up steps
// and frame steps, then calls StartClient with the joined command line. Each
// stage runs the shell's own work first, then the steps registered for it;
// every resource that comes up pushes its undo step on the teardown stack.
// IterateClient runs one loop turn, HandleClientEvent takes SDL's events, and
// ShutdownClient runs the teardown stack in reverse, closing the log last.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

union SDL_Event;
struct SDL_Window;

namespace Core {

class TeardownStack;

enum class StartupStage : std::uint8_t {
    Folders,        // data root, content store, log, crash handlers
    Configuration,  // error report header, config.ini, command line
    Video,          // window, UI scale, renderer and its fonts
    DataCheck,      // game data download and launcher
    Systems,        // UI runtime, locale, input, audio, game tables and systems
};

/// A start-up step: brings its resource up, pushes its undo step and returns
/// true; or reports its failure (a dialog naming the problem) and returns
/// false, which stops the start-up.
using StartupStep = std::function<bool(TeardownStack&)>;

/// Adds a step to run at `stage`, after the steps added before it.
void AddStartupStep(StartupStage stage, std::string name, StartupStep step);

/// Brings the client up. False when a step failed; the caller then ends the
/// program (ShutdownClient still runs).
[[nodiscard]] bool StartClient(std::string_view commandLine);

/// One main-loop turn. False once the client should leave the loop.
[[nodiscard]] bool IterateClient();

/// Handles one SDL event. False once the client should leave the loop.
[[nodiscard]] bool HandleClientEvent(SDL_Event& event);

/// Leaves the client: shutdown steps, then the teardown stack in reverse.
void ShutdownClient();

/// Why the start-up failed; empty when it did not.
[[nodiscard]] const std::string& StartupFailure();

/// The data root the client entered at start-up (empty before, or when no
/// data root could be chosen and the client stays where it started).
[[nodiscard]] const std::filesystem::path& GetDataRoot();

/// The game window; null before it opens and after it closes.
[[nodiscard]] SDL_Window* GetGameWindow();

}  // namespace Core
