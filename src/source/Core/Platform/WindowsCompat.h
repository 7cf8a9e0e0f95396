#pragma once
// The few Windows calls and types the legacy code still makes, with the
// behaviour it relies on. Text is always UTF-8 on the narrow side and UTF-32
// on the wide side: code pages and flags are accepted and ignored.

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>

struct HWND__;
using HWND = HWND__*;

/// The game's main window as a legacy handle (null before it opens).
extern HWND g_hWnd;

/// The platform window with the keyboard focus, or null.
HWND GetFocus();

/// UTF-8 to wide. `srcLen` -1 converts through the terminating NUL (counted);
/// 0 gives 0; an explicit length converts embedded NULs. Null `src`, or null
/// `dst` with `dstSize` not 0, gives 0. `dstSize` 0 returns the characters
/// needed; otherwise returns the characters written, or 0 when they do not
/// fit.
int MultiByteToWideChar(unsigned codePage, unsigned flags, const char* src, int srcLen, wchar_t* dst, int dstSize);

/// Wide to UTF-8, with the same length rules. Returns the bytes written, or 0
/// when the next character does not fit (the bytes before it stay written).
int WideCharToMultiByte(unsigned codePage, unsigned flags, const wchar_t* src, int srcLen, char* dst, int dstSize,
                        const char* defaultChar, int* usedDefaultChar);

/// Milliseconds on the process's one tick clock (wraps after 49 days: compare
/// with unsigned subtraction).
std::uint32_t GetTickCount();

/// Warps the pointer to (x, y) in window pixels of the game window.
bool SetCursorPos(int x, int y);

/// Opens a file named by a wide, possibly backslashed, case-insensitive path
/// (resolved with VaarResolvePath). Null when it cannot be opened.
std::FILE* _wfopen(const wchar_t* path, const wchar_t* mode);  // NOLINT(bugprone-reserved-identifier)

namespace Core::Platform {

/// The body of swprintf_s: formats into `buffer` of `size` characters
/// (terminator included) with the legacy conversions (WideFormat.h).
int FormatIntoBuffer(wchar_t* buffer, std::size_t size, const wchar_t* format, std::va_list args);

}  // namespace Core::Platform

/// Bounded wide formatting into an array of N characters. A null format
/// returns -1 and leaves the buffer as it is; output that does not fit
/// empties the buffer and returns -1; otherwise the characters written,
/// without the terminator.
template <std::size_t N>
int swprintf_s(wchar_t (&buffer)[N], const wchar_t* format, ...)
{
    std::va_list args;
    va_start(args, format);
    const int written = Core::Platform::FormatIntoBuffer(buffer, N, format, args);
    va_end(args);
    return written;
}

namespace Core::Platform {

/// Makes sure the system cursor is visible for its lifetime.
class ScopedSystemCursor {
public:
    ScopedSystemCursor();
    ~ScopedSystemCursor();
    ScopedSystemCursor(const ScopedSystemCursor&) = delete;
    ScopedSystemCursor& operator=(const ScopedSystemCursor&) = delete;

private:
    int m_raised = 0;
};

}  // namespace Core::Platform
