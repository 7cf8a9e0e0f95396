#pragma once
// The last frames of a few codes, kept for the on-screen packet view, and
// the report of a frame too short for the record a handler reads.

#include <array>
#include <cstdint>

constexpr int kDebugTextSlots = 10;
constexpr int kDebugTextBytes = 256;

extern std::array<std::array<std::uint8_t, kDebugTextBytes>, kDebugTextSlots> DebugText;
extern std::array<std::int32_t, kDebugTextSlots> DebugTextLength;
extern std::int8_t DebugTextCount;

/// Appends a frame to the ring; a full ring drops its oldest slot first,
/// and a frame longer than a slot is not recorded. Main thread.
void AddDebugText(const std::uint8_t* frame, std::int32_t length);
/// Empties the ring.
void ClearDebugText();

/// Writes the console warning that a `typeName` record needs `expected`
/// bytes and the frame had only `received`; the handler then drops it.
void LogSafeCastSizeMismatch(const char* typeName, std::uint64_t received, std::uint64_t expected);
