#include "Core/Shell/WindowState.h"

#include <vector>

std::int32_t WindowWidth = 1024;
std::int32_t WindowHeight = 768;
std::int32_t OpenglWindowWidth = 1024;
std::int32_t OpenglWindowHeight = 768;
int g_bUseWindowMode = 1;
bool g_bWndActive = false;

namespace Core {
namespace {

std::vector<WindowResizeListener>& Listeners()
{
    static std::vector<WindowResizeListener> listeners;
    return listeners;
}

}  // namespace

void AddWindowResizeListener(WindowResizeListener listener)
{
    Listeners().push_back(std::move(listener));
}

void ClearWindowResizeListenersForTests()
{
    Listeners().clear();
}

}  // namespace Core

void HandleWindowResize(int width, int height)
{
    WindowWidth = width;
    WindowHeight = height;
    OpenglWindowWidth = width;
    OpenglWindowHeight = height;
    for (const auto& listener : Core::Listeners()) {
        if (listener)
            listener(width, height);
    }
}

void VaarHandleWindowResize(int width, int height)
{
    if (width > 0 && height > 0)
        HandleWindowResize(width, height);
}
