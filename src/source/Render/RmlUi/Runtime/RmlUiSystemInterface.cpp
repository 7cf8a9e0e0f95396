#include "Render/RmlUi/Runtime/RmlUiSystemInterface.h"

#include <chrono>

#include <SDL3/SDL_clipboard.h>
#include <SDL3/SDL_keyboard.h>
#include <SDL3/SDL_stdinc.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace {

// Taken during static initialisation, so the UI clock counts from process
// start and does not restart with the runtime.
const std::chrono::steady_clock::time_point g_processStart = std::chrono::steady_clock::now();

}  // namespace

double RmlUiSystemInterface::GetElapsedTime()
{
    const auto elapsed = std::chrono::steady_clock::now() - g_processStart;
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / 1e9;
}

bool RmlUiSystemInterface::LogMessage(Rml::Log::Type type, const Rml::String& message)
{
    const auto channel = vaar::log::Get("ui");
    switch (type) {
    case Rml::Log::Type::Error:
    case Rml::Log::Type::Assert:
        channel->error("[RmlUi] {}", message);
        break;
    case Rml::Log::Type::Warning:
        channel->warn("[RmlUi] {}", message);
        break;
    case Rml::Log::Type::Debug:
        break;
    default:
        channel->info("[RmlUi] {}", message);
        break;
    }
    return true;
}

void RmlUiSystemInterface::SetClipboardText(const Rml::String& text)
{
    SDL_SetClipboardText(text.c_str());
}

void RmlUiSystemInterface::GetClipboardText(Rml::String& text)
{
    char* clipboard = SDL_GetClipboardText();
    text = clipboard != nullptr ? clipboard : "";
    SDL_free(clipboard);
}

void RmlUiSystemInterface::ActivateKeyboard(Rml::Vector2f caretPosition, float lineHeight)
{
    m_keyboardActive = true;
    if (m_window == nullptr)
        return;
    const SDL_Rect area{static_cast<int>(caretPosition.x), static_cast<int>(caretPosition.y), 1,
                        static_cast<int>(lineHeight)};
    SDL_SetTextInputArea(m_window, &area, 0);
    SDL_StartTextInput(m_window);
}

void RmlUiSystemInterface::DeactivateKeyboard()
{
    m_keyboardActive = false;
    if (m_window != nullptr)
        SDL_StopTextInput(m_window);
}
