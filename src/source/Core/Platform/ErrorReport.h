#pragma once
// The legacy error report: the game's running commentary ("> Login
// Request.", "LoadBitmap Failed: ..."), written to the `core` channel.

#include <string_view>

class CErrorReport {
public:
    static constexpr int kBufferChars = 1024;  // one entry holds 1023 characters

    /// Formats a wide printf-style entry (see WideFormat.h for the
    /// conversions), cuts it to 1023 characters, drops trailing CR and LF and
    /// writes it as one info line on `core`. Never fails visibly.
    void Write(const wchar_t* format, ...);

    /// Writes the local time as "YYYY/MM/DD hh:mm" (callers pass 1 to end
    /// the line, which the log does anyway).
    void WriteCurrentTime(int endLine = 1);

    /// The header at the top of a run: `identity` (program, version and
    /// build), the time, then the system, processor and memory.
    void WriteHeader(std::string_view identity);
};

extern CErrorReport g_ErrorReport;
