#include "Core/Platform/MainWindow.h"

#include <atomic>

#include "Core/Platform/WindowsCompat.h"

namespace Core::Platform {
namespace {
std::atomic<SDL_Window*> s_window{nullptr};
}

void SetMainWindow(SDL_Window* window)
{
    s_window.store(window);
    g_hWnd = reinterpret_cast<HWND>(window);
}

SDL_Window* MainWindow()
{
    return s_window.load();
}

}  // namespace Core::Platform
