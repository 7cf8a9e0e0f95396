#pragma once
// Routes SDL's own log output into the `sdl` channel.

namespace Core::Platform {

/// From now on every SDL_Log* call is written to the `sdl` channel at the
/// matching level. Idempotent; main thread.
void RouteSdlLogToChannel();

/// Gives SDL its default output back (for shutdown, after which the channel
/// is closed).
void RestoreSdlLogOutput();

}  // namespace Core::Platform
