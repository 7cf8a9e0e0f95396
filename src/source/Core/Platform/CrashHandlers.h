#pragma once
// Last words of a crashing client.

#include <string>

namespace Core::Platform {

/// On SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT appends the signal and a
/// backtrace to `logFilePath` (standard error when it cannot be opened)
/// using only async-signal-safe calls, then re-raises the signal with its
/// default action. Returns false when a handler could not be installed.
bool InstallCrashHandlers(const std::string& logFilePath);

/// Gives the signals their default actions back.
void RemoveCrashHandlers();

}  // namespace Core::Platform
