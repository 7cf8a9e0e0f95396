#include "Core/Platform/DesktopPlatform.h"

#include <SDL3/SDL_video.h>

#include "Core/Platform/MainWindow.h"

namespace Core::Platform {

Insets WindowSafeAreaInsets()
{
    SDL_Window* window = MainWindow();
    if (window == nullptr)
        return {};
    int width = 0;
    int height = 0;
    SDL_Rect safe{};
    if (!SDL_GetWindowSize(window, &width, &height) || !SDL_GetWindowSafeArea(window, &safe))
        return {};
    return {static_cast<float>(safe.x), static_cast<float>(safe.y), static_cast<float>(width - safe.x - safe.w),
            static_cast<float>(height - safe.y - safe.h)};
}

const std::vector<Insets>& WindowCutoutRects()
{
    static const std::vector<Insets> none;
    return none;
}

int BrowserAudioPeriodFrames()
{
    return 0;
}

bool BrowserFullscreenToggleAvailable()
{
    return false;
}

bool BrowserIsFullscreen()
{
    return false;
}

void ToggleBrowserFullscreen()
{
}

void HintScreenFrameRate(int)
{
}

int ScreenMiddleFrameRateCap()
{
    return 45;
}

}  // namespace Core::Platform
