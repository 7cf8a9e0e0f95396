#include "Core/Platform/SdlLogRoute.h"

#include <SDL3/SDL_log.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace Core::Platform {
namespace {

spdlog::level::level_enum ToLevel(SDL_LogPriority priority)
{
    switch (priority) {
    case SDL_LOG_PRIORITY_TRACE:
    case SDL_LOG_PRIORITY_VERBOSE:
        return spdlog::level::trace;
    case SDL_LOG_PRIORITY_DEBUG:
        return spdlog::level::debug;
    case SDL_LOG_PRIORITY_INFO:
        return spdlog::level::info;
    case SDL_LOG_PRIORITY_WARN:
        return spdlog::level::warn;
    case SDL_LOG_PRIORITY_ERROR:
        return spdlog::level::err;
    case SDL_LOG_PRIORITY_CRITICAL:
        return spdlog::level::critical;
    default:
        return spdlog::level::info;
    }
}

void SDLCALL WriteToChannel(void*, int, SDL_LogPriority priority, const char* message)
{
    vaar::log::Get("sdl")->log(ToLevel(priority), "{}", message != nullptr ? message : "");
}

}  // namespace

void RouteSdlLogToChannel()
{
    SDL_SetLogOutputFunction(&WriteToChannel, nullptr);
}

void RestoreSdlLogOutput()
{
    SDL_SetLogOutputFunction(SDL_GetDefaultLogOutputFunction(), nullptr);
}

}  // namespace Core::Platform
