#include "Core/Platform/WindowsCompat.h"

#include <cwchar>
#include <string>

#include <SDL3/SDL_keyboard.h>
#include <SDL3/SDL_mouse.h>

#include "Core/Platform/MainWindow.h"
#include "Core/Platform/PathResolve.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Platform/WideFormat.h"
#include "Core/Time/Ticks.h"

HWND g_hWnd = nullptr;

namespace {

// Both directions count what they would write before writing anything, so a
// buffer that is too small is reported the same way by either.
std::string_view NarrowSource(const char* src, int srcLen)
{
    const std::size_t length = srcLen < 0 ? std::char_traits<char>::length(src) + 1 : static_cast<std::size_t>(srcLen);
    return {src, length};
}

std::wstring_view WideSource(const wchar_t* src, int srcLen)
{
    const std::size_t length = srcLen < 0 ? std::wcslen(src) + 1 : static_cast<std::size_t>(srcLen);
    return {src, length};
}

}  // namespace

HWND GetFocus()
{
    return reinterpret_cast<HWND>(SDL_GetKeyboardFocus());
}

int MultiByteToWideChar(unsigned, unsigned, const char* src, int srcLen, wchar_t* dst, int dstSize)
{
    if (src == nullptr || (dst == nullptr && dstSize != 0) || srcLen == 0 || dstSize < 0)
        return 0;
    const std::wstring wide = Core::Platform::Utf8ToWide(NarrowSource(src, srcLen));
    const auto needed = static_cast<int>(wide.size());
    if (dstSize == 0)
        return needed;
    if (needed > dstSize)
        return 0;
    std::wmemcpy(dst, wide.data(), wide.size());
    return needed;
}

int WideCharToMultiByte(unsigned, unsigned, const wchar_t* src, int srcLen, char* dst, int dstSize, const char*, int*)
{
    if (src == nullptr || (dst == nullptr && dstSize != 0) || srcLen == 0 || dstSize < 0)
        return 0;
    const std::wstring_view source = WideSource(src, srcLen);
    if (dstSize == 0)
        return static_cast<int>(Core::Platform::WideToUtf8(source).size());
    int written = 0;
    std::string encoded;
    for (wchar_t c : source) {
        encoded.clear();
        Core::Platform::AppendUtf8(encoded, static_cast<char32_t>(c));
        if (written + static_cast<int>(encoded.size()) > dstSize)
            return 0;
        for (char byte : encoded)
            dst[written++] = byte;
    }
    return written;
}

std::uint32_t GetTickCount()
{
    return static_cast<std::uint32_t>(Core::Time::TickMilliseconds());
}

bool SetCursorPos(int x, int y)
{
    if (SDL_Window* window = Core::Platform::MainWindow())
        SDL_WarpMouseInWindow(window, static_cast<float>(x), static_cast<float>(y));
    return true;
}

std::FILE* _wfopen(const wchar_t* path, const wchar_t* mode)
{
    if (path == nullptr || mode == nullptr)
        return nullptr;
    const std::string resolved = VaarResolvePath(Core::Platform::WideToUtf8(path).c_str());
    if (resolved.empty())
        return nullptr;
    return std::fopen(resolved.c_str(), Core::Platform::WideToUtf8(mode).c_str());
}

namespace Core::Platform {

int FormatIntoBuffer(wchar_t* buffer, std::size_t size, const wchar_t* format, std::va_list args)
{
    if (format == nullptr || buffer == nullptr || size == 0)
        return -1;
    // One character more than fits tells an overflow from an exact fit.
    const std::wstring text = FormatWideV(format, args, size);
    if (text.size() >= size) {
        buffer[0] = L'\0';
        return -1;
    }
    std::wmemcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}

ScopedSystemCursor::ScopedSystemCursor()
{
    if (!SDL_CursorVisible() && SDL_ShowCursor())
        m_raised = 1;
}

ScopedSystemCursor::~ScopedSystemCursor()
{
    if (m_raised > 0)
        SDL_HideCursor();
}

}  // namespace Core::Platform
