#pragma once
// The process's one millisecond clock.
//
// Every tick in the client (GetTickCount, the transport's timestamps, frame
// timing) counts from the same epoch: the first time any code reads it. The
// clock is steady; compare tick values with unsigned subtraction.

#include <chrono>
#include <cstdint>

namespace Core::Time {

/// The steady-clock instant all ticks count from; fixed on first call.
/// Thread-safe.
std::chrono::steady_clock::time_point ProcessEpoch();

/// Whole milliseconds since ProcessEpoch().
std::uint64_t TickMilliseconds();

/// Milliseconds since ProcessEpoch() with sub-millisecond resolution.
double TickMillisecondsPrecise();

/// A replacement clock: milliseconds since the epoch.
using TickSource = double (*)();

/// Makes every tick in the process read `source` instead of the steady clock,
/// until called again with nullptr. Lets tests step time without sleeping;
/// the client never calls it. Thread-safe.
void SetTickSourceForTests(TickSource source);

}  // namespace Core::Time
