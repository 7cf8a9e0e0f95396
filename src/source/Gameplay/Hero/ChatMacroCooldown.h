#pragma once
// The chat macros' cool-down: after a macro chat was sent, macros are
// blocked for 4000 ms. Times are milliseconds of the steady clock since its
// first use. Main thread only.

#include <cstdint>

/// Notes that a macro chat was sent at `nowMs`.
void NoteMacroSent(std::uint64_t nowMs);
/// Ends the cool-down (a new session starts).
void ResetMacroCooldown();
/// While blocked at `nowMs`: true, with the part still to run (1 just after
/// sending, falling to 0) in `fraction`; otherwise false, `fraction` unchanged.
bool MacroCooldownFraction(float& fraction, std::uint64_t nowMs);
/// True when the macro keys may send at `nowMs`: no macro chat yet, or more
/// than 4000 ms since the last (unsigned: a clock that went back allows).
[[nodiscard]] bool MacroKeysReady(std::uint64_t nowMs);
/// The same at the steady clock's now.
bool MacroCooldownFraction(float& fraction);
/// Milliseconds of the steady clock since its first use.
[[nodiscard]] std::uint64_t MacroClockNow();
