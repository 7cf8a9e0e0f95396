#pragma once
// The few Windows calls and types the legacy code still makes, with the
// behaviour it relies on. Text is always UTF-8 on the narrow side and UTF-32
// on the wide side: code pages and flags are accepted and ignored.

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
