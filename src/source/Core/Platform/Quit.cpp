#include "Core/Platform/Quit.h"

#include <atomic>

#include <SDL3/SDL_events.h>
#include <SDL3/SDL_error.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace Core::Platform {
namespace {
std::atomic<bool> s_quitRequested{false};
}

void RequestQuit()
{
    s_quitRequested.store(true);
    SDL_Event event{};
    event.type = SDL_EVENT_QUIT;
    if (!SDL_PushEvent(&event))
        SPDLOG_LOGGER_WARN(vaar::log::Get("core"), "quit request: could not push the quit event: {}", SDL_GetError());
}

bool QuitRequested()
{
    return s_quitRequested.load();
}

void ResetQuitRequestForTests()
{
    s_quitRequested.store(false);
}

}  // namespace Core::Platform
