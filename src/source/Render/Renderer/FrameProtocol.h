#pragma once
// Violations of the frame protocol (an EndFrame without BeginFrame, a
// BeginFrame inside an open frame) are counted; only the first few and then
// every thousandth are logged, so that a caller stuck in a wrong loop cannot
// flood the log.

#include <cstdint>
#include <string_view>

namespace vaar {

inline constexpr std::uint64_t kLoggedFirstViolations = 5;
inline constexpr std::uint64_t kViolationLogInterval = 1000;

/// Whether the violation with this running number (from 1) is logged.
[[nodiscard]] bool ShouldLogFrameProtocolViolation(std::uint64_t number);

/// Counts one violation and logs it when ShouldLogFrameProtocolViolation says so.
void LogFrameProtocolViolation(std::string_view text);

/// Number of violations so far; reset by the renderer's Shutdown.
[[nodiscard]] std::uint64_t FrameProtocolViolationCount();
void ResetFrameProtocolViolations();

}  // namespace vaar
