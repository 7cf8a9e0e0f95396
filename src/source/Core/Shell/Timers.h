#pragma once
// The shell's two legacy timers.

class CTimer;

/// Milliseconds since start-up, for the update pacing of legacy code.
extern CTimer* g_pTimer;
/// The world timer whose elapsed time the scene update receives.
extern CTimer* g_WorldTime;
