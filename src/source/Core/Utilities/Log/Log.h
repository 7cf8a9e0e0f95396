#pragma once
// Named log channels.
//
// Every subsystem logs through its own channel, looked up by name with
// vaar::log::Get("render") and created on first use at level info. All
// channels write to one rotating file, VaarError.log in the user folder, once
// vaar::log::Open has been called; lines logged before that are kept (up to
// kPreOpenLineLimit) and written when the file opens. Use the SPDLOG_LOGGER_*
// macros in .cpp files so that each line carries its source location.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <spdlog/fwd.h>

namespace vaar::log {

inline constexpr std::array<std::string_view, 13> kChannelNames = {
    "core",  "startup", "platform", "render",   "data",   "network", "dotnet",
    "audio", "input",   "gameplay", "scenes",   "sdl",    "ui"};

inline constexpr std::string_view kLogFileName = "VaarError.log";
inline constexpr std::size_t kMaxFileBytes = 5u * 1024u * 1024u;
inline constexpr std::size_t kMaxFiles = 3;
inline constexpr std::size_t kPreOpenLineLimit = 1024;

/// Returns the channel with this name, creating it at level info on first use.
/// Never fails and never returns null; safe to call from any thread.
std::shared_ptr<spdlog::logger> Get(const std::string& name);

/// Opens VaarError.log in `folder` and writes the lines buffered so far.
/// Returns false and fills `error` (when given) if the file cannot be opened;
/// lines then keep being buffered.
[[nodiscard]] bool Open(const std::string& folder, std::string* error = nullptr);

/// Flushes and closes the log file. Later lines are dropped.
void Close();

/// True while the log file is open.
[[nodiscard]] bool IsOpen();

/// Full path of the open log file, or an empty string.
[[nodiscard]] std::string FilePath();

/// Forgets every channel and buffered line and returns to the state before
/// the first Open: for tests that open logs of their own.
void ResetForTests();

}  // namespace vaar::log
