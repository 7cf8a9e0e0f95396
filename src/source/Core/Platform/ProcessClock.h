#pragma once
// How long this process has been running, for start-up timings in the log.

#include <optional>
#include <string_view>

namespace Core::Platform {

/// Seconds since this process started (the kernel's record of its start, so
/// program loading counts too); none where the system does not tell.
[[nodiscard]] std::optional<double> SecondsSinceProcessStart();

/// The start time (field 22, clock ticks after boot) of a /proc/<pid>/stat
/// line; none when the line is malformed.
[[nodiscard]] std::optional<unsigned long long> ProcessStartTicks(std::string_view statLine);

}  // namespace Core::Platform
