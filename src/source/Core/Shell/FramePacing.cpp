#include "Core/Shell/FramePacing.h"

#include <cmath>

#include <SDL3/SDL_video.h>

bool g_preciseTimer = false;
bool Destroy = false;

namespace Core {
namespace {

SDL_Window* s_window = nullptr;

}  // namespace

void SetPacingWindow(SDL_Window* window)
{
    s_window = window;
}

}  // namespace Core

int GetFPSLimit()
{
    SDL_DisplayID display = 0;
    if (Core::s_window != nullptr)
        display = SDL_GetDisplayForWindow(Core::s_window);
    const SDL_DisplayMode* mode = display != 0 ? SDL_GetCurrentDisplayMode(display) : nullptr;
    if (mode == nullptr || mode->refresh_rate <= 0.0f) {
        const SDL_DisplayID primary = SDL_GetPrimaryDisplay();
        mode = primary != 0 ? SDL_GetCurrentDisplayMode(primary) : nullptr;
    }
    if (mode == nullptr || mode->refresh_rate <= 0.0f)
        return 60;
    return static_cast<int>(std::lround(mode->refresh_rate));
}
