#include "Core/Shell/GameWindow.h"

#include <SDL3/SDL_iostream.h>
#include <SDL3/SDL_surface.h>
#include <SDL3/SDL_video.h>
#include <spdlog/spdlog.h>

#include "Core/Platform/EmbeddedFiles.h"
#include "Core/Utilities/Log/Log.h"

namespace Core {
namespace {

void SetIcon(SDL_Window* window)
{
    const auto bytes = vaar::platform::FindEmbeddedFile(kWindowIconName);
    if (bytes.empty()) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("startup"), "window icon {} is not built in; the window has none",
                           kWindowIconName);
        return;
    }
    SDL_IOStream* stream = SDL_IOFromConstMem(bytes.data(), bytes.size());
    SDL_Surface* icon = stream != nullptr ? SDL_LoadBMP_IO(stream, true) : nullptr;
    if (icon == nullptr || !SDL_SetWindowIcon(window, icon))
        SPDLOG_LOGGER_WARN(vaar::log::Get("startup"), "window icon not set: {}", SDL_GetError());
    if (icon != nullptr)
        SDL_DestroySurface(icon);
}

}  // namespace

void WindowDestroyer::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
}

WindowHandle CreateGameWindow(int width, int height, bool windowed, std::string& error)
{
    SDL_WindowFlags flags = SDL_WINDOW_RESIZABLE;
    if (!windowed)
        flags |= SDL_WINDOW_FULLSCREEN;
    const std::string title(kGameTitle);
    WindowHandle window(SDL_CreateWindow(title.c_str(), width, height, flags));
    if (!window) {
        error = SDL_GetError();
        return window;
    }
    SetIcon(window.get());
    return window;
}

}  // namespace Core
