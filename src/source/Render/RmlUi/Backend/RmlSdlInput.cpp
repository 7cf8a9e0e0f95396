#include "Render/RmlUi/Backend/RmlSdlInput.h"

#include <SDL3/SDL_events.h>
#include <SDL3/SDL_keyboard.h>
#include <SDL3/SDL_mouse.h>
#include <SDL3/SDL_video.h>

namespace RmlSDL {
namespace {

using Rml::Input::KeyIdentifier;

KeyIdentifier Key(int value)
{
    return static_cast<KeyIdentifier>(value);
}

KeyIdentifier ConvertNamedKey(std::uint32_t key)
{
    switch (key) {
    case SDLK_SEMICOLON: return Rml::Input::KI_OEM_1;
    case SDLK_PLUS: return Rml::Input::KI_OEM_PLUS;
    case SDLK_COMMA: return Rml::Input::KI_OEM_COMMA;
    case SDLK_MINUS: return Rml::Input::KI_OEM_MINUS;
    case SDLK_PERIOD: return Rml::Input::KI_OEM_PERIOD;
    case SDLK_SLASH: return Rml::Input::KI_OEM_2;
    case SDLK_GRAVE: return Rml::Input::KI_OEM_3;
    case SDLK_LEFTBRACKET: return Rml::Input::KI_OEM_4;
    case SDLK_BACKSLASH: return Rml::Input::KI_OEM_5;
    case SDLK_RIGHTBRACKET: return Rml::Input::KI_OEM_6;
    case SDLK_DBLAPOSTROPHE: return Rml::Input::KI_OEM_7;
    case SDLK_KP_0: return Rml::Input::KI_NUMPAD0;
    case SDLK_KP_ENTER: return Rml::Input::KI_NUMPADENTER;
    case SDLK_KP_MULTIPLY: return Rml::Input::KI_MULTIPLY;
    case SDLK_KP_PLUS: return Rml::Input::KI_ADD;
    case SDLK_KP_MINUS: return Rml::Input::KI_SUBTRACT;
    case SDLK_KP_PERIOD: return Rml::Input::KI_DECIMAL;
    case SDLK_KP_DIVIDE: return Rml::Input::KI_DIVIDE;
    case SDLK_KP_EQUALS: return Rml::Input::KI_OEM_NEC_EQUAL;
    case SDLK_BACKSPACE: return Rml::Input::KI_BACK;
    case SDLK_TAB: return Rml::Input::KI_TAB;
    case SDLK_CLEAR: return Rml::Input::KI_CLEAR;
    case SDLK_RETURN: return Rml::Input::KI_RETURN;
    case SDLK_PAUSE: return Rml::Input::KI_PAUSE;
    case SDLK_CAPSLOCK: return Rml::Input::KI_CAPITAL;
    case SDLK_ESCAPE: return Rml::Input::KI_ESCAPE;
    case SDLK_PAGEUP: return Rml::Input::KI_PRIOR;
    case SDLK_PAGEDOWN: return Rml::Input::KI_NEXT;
    case SDLK_END: return Rml::Input::KI_END;
    case SDLK_HOME: return Rml::Input::KI_HOME;
    case SDLK_LEFT: return Rml::Input::KI_LEFT;
    case SDLK_UP: return Rml::Input::KI_UP;
    case SDLK_RIGHT: return Rml::Input::KI_RIGHT;
    case SDLK_DOWN: return Rml::Input::KI_DOWN;
    case SDLK_INSERT: return Rml::Input::KI_INSERT;
    case SDLK_DELETE: return Rml::Input::KI_DELETE;
    case SDLK_HELP: return Rml::Input::KI_HELP;
    case SDLK_NUMLOCKCLEAR: return Rml::Input::KI_NUMLOCK;
    case SDLK_SCROLLLOCK: return Rml::Input::KI_SCROLL;
    case SDLK_LSHIFT: return Rml::Input::KI_LSHIFT;
    case SDLK_RSHIFT: return Rml::Input::KI_RSHIFT;
    case SDLK_LCTRL: return Rml::Input::KI_LCONTROL;
    case SDLK_RCTRL: return Rml::Input::KI_RCONTROL;
    case SDLK_LALT: return Rml::Input::KI_LMENU;
    case SDLK_RALT: return Rml::Input::KI_RMENU;
    case SDLK_LGUI: return Rml::Input::KI_LMETA;
    case SDLK_RGUI: return Rml::Input::KI_RMETA;
    default: return Rml::Input::KI_UNKNOWN;
    }
}

bool IsReturn(std::uint32_t key)
{
    return key == SDLK_RETURN || key == SDLK_KP_ENTER;
}

}  // namespace

KeyIdentifier ConvertKey(std::uint32_t sdlKey)
{
    if (sdlKey == SDLK_SPACE)
        return Rml::Input::KI_SPACE;
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
        return Key(Rml::Input::KI_0 + static_cast<int>(sdlKey - SDLK_0));
    if (sdlKey >= SDLK_A && sdlKey <= SDLK_Z)
        return Key(Rml::Input::KI_A + static_cast<int>(sdlKey - SDLK_A));
    if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9)
        return Key(Rml::Input::KI_NUMPAD1 + static_cast<int>(sdlKey - SDLK_KP_1));
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
        return Key(Rml::Input::KI_F1 + static_cast<int>(sdlKey - SDLK_F1));
    if (sdlKey >= SDLK_F13 && sdlKey <= SDLK_F15)
        return Key(Rml::Input::KI_F13 + static_cast<int>(sdlKey - SDLK_F13));
    return ConvertNamedKey(sdlKey);
}

int ConvertMouseButton(int sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return 3;
    }
}

int ConvertKeyModifiers(std::uint16_t sdlModifiers)
{
    int state = 0;
    if ((sdlModifiers & SDL_KMOD_CTRL) != 0)
        state |= Rml::Input::KM_CTRL;
    if ((sdlModifiers & SDL_KMOD_SHIFT) != 0)
        state |= Rml::Input::KM_SHIFT;
    if ((sdlModifiers & SDL_KMOD_ALT) != 0)
        state |= Rml::Input::KM_ALT;
    if ((sdlModifiers & SDL_KMOD_CAPS) != 0)
        state |= Rml::Input::KM_CAPSLOCK;
    if ((sdlModifiers & SDL_KMOD_NUM) != 0)
        state |= Rml::Input::KM_NUMLOCK;
    return state;
}

int GetKeyModifierState()
{
    return ConvertKeyModifiers(SDL_GetModState());
}

bool InputEventHandler(Rml::Context* context, SDL_Window* window, const SDL_Event& event)
{
    if (context == nullptr)
        return true;
    const int mods = GetKeyModifierState();
    switch (event.type) {
    case SDL_EVENT_WINDOW_PIXEL_SIZE_CHANGED:
        context->SetDimensions({event.window.data1, event.window.data2});
        return true;
    case SDL_EVENT_WINDOW_MOUSE_LEAVE:
        context->ProcessMouseLeave();
        return true;
    case SDL_EVENT_WINDOW_DISPLAY_SCALE_CHANGED: {
        const float scale = window != nullptr ? SDL_GetWindowDisplayScale(window) : 1.0f;
        context->SetDensityIndependentPixelRatio(scale > 0.0f ? scale : 1.0f);
        return true;
    }
    case SDL_EVENT_KEY_DOWN: {
        const bool keyResult = context->ProcessKeyDown(ConvertKey(event.key.key), mods);
        if (!IsReturn(event.key.key))
            return keyResult;
        const bool textResult = context->ProcessTextInput("\n");
        return keyResult && textResult;
    }
    case SDL_EVENT_KEY_UP:
        return context->ProcessKeyUp(ConvertKey(event.key.key), mods);
    case SDL_EVENT_TEXT_INPUT:
        return event.text.text == nullptr || context->ProcessTextInput(event.text.text);
    case SDL_EVENT_MOUSE_MOTION: {
        const float density = window != nullptr ? SDL_GetWindowPixelDensity(window) : 1.0f;
        const float d = density > 0.0f ? density : 1.0f;
        return context->ProcessMouseMove(static_cast<int>(event.motion.x * d), static_cast<int>(event.motion.y * d),
                                         mods);
    }
    case SDL_EVENT_MOUSE_BUTTON_DOWN: {
        const bool result = context->ProcessMouseButtonDown(ConvertMouseButton(event.button.button), mods);
        SDL_CaptureMouse(true);
        return result;
    }
    case SDL_EVENT_MOUSE_BUTTON_UP:
        SDL_CaptureMouse(false);
        return context->ProcessMouseButtonUp(ConvertMouseButton(event.button.button), mods);
    case SDL_EVENT_MOUSE_WHEEL:
        return context->ProcessMouseWheel(-event.wheel.y, mods);
    case SDL_EVENT_FINGER_DOWN:
        return context->ProcessTouchStart(
            TouchEventToTouchList(event.tfinger, context, static_cast<Rml::TouchId>(event.tfinger.fingerID)), mods);
    case SDL_EVENT_FINGER_UP:
        return context->ProcessTouchEnd(
            TouchEventToTouchList(event.tfinger, context, static_cast<Rml::TouchId>(event.tfinger.fingerID)), mods);
    case SDL_EVENT_FINGER_MOTION:
        return context->ProcessTouchMove(
            TouchEventToTouchList(event.tfinger, context, static_cast<Rml::TouchId>(event.tfinger.fingerID)), mods);
    default:
        return true;
    }
}

}  // namespace RmlSDL

Rml::TouchList TouchEventToTouchList(const SDL_TouchFingerEvent& finger, Rml::Context* context,
                                     Rml::TouchId identifier)
{
    const Rml::Vector2i size = context != nullptr ? context->GetDimensions() : Rml::Vector2i{0, 0};
    Rml::Touch touch;
    touch.identifier = identifier;
    touch.position = {finger.x * static_cast<float>(size.x), finger.y * static_cast<float>(size.y)};
    return {touch};
}
