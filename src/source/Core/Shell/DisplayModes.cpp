#include "Core/Shell/DisplayModes.h"

#include <SDL3/SDL_stdinc.h>
#include <SDL3/SDL_video.h>
#include <spdlog/spdlog.h>

#include "Core/Shell/Client.h"
#include "Core/Utilities/Log/Log.h"

namespace Core {

std::vector<std::pair<int, int>> SupportedDisplayResolutions(SDL_Window* window)
{
    std::vector<std::pair<int, int>> resolutions;
    if (window == nullptr)
        return resolutions;
    SDL_DisplayID display = SDL_GetDisplayForWindow(window);
    if (display == 0)
        display = SDL_GetPrimaryDisplay();
    if (display == 0)
        return resolutions;
    int count = 0;
    SDL_DisplayMode** modes = SDL_GetFullscreenDisplayModes(display, &count);
    if (modes == nullptr) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("platform"), "SDL_GetFullscreenDisplayModes failed: {}", SDL_GetError());
        return resolutions;
    }
    for (int i = 0; i < count; ++i)
        resolutions.emplace_back(modes[i]->w, modes[i]->h);
    SDL_free(modes);
    return resolutions;
}

}  // namespace Core

std::vector<std::pair<int, int>> VaarGetSupportedDisplayResolutions()
{
    return Core::SupportedDisplayResolutions(Core::GetGameWindow());
}
