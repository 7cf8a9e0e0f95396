#include "Core/Input/ActionInput.h"

#include <cmath>
#include <utility>

#include <SDL3/SDL_events.h>
#include <SDL3/SDL_mouse.h>
#include <SDL3/SDL_video.h>

#include "Core/Input/Input.h"
#include "Core/Input/KeyState.h"
#include "Core/Input/LegacyMouse.h"
#include "Core/Input/MouseLook.h"
#include "Core/Input/UiRouting.h"
#include "Core/Input/VirtualKeys.h"

namespace Core::Input {
namespace {

// The legacy windows lay themselves out on a 640 x 480 screen.
constexpr float kLegacyWidth = 640.0f;
constexpr float kLegacyHeight = 480.0f;

ActionInputHooks s_hooks;
// Fractions of a wheel step (touch pads) wait here for the rest of the step.
float s_wheelRemainder = 0.0f;

bool IsGameWindowEvent(SDL_WindowID eventWindow, SDL_Window* window)
{
    if (window == nullptr || eventWindow == 0)
        return true;
    return SDL_GetWindowID(window) == eventWindow;
}

void MoveCursor(float x, float y)
{
    g_fWindowMouseX = x;
    g_fWindowMouseY = y;
    const CInput& input = CInput::Instance();
    MouseX = static_cast<int>(x * kLegacyWidth / static_cast<float>(input.GetScreenWidth()));
    MouseY = static_cast<int>(y * kLegacyHeight / static_cast<float>(input.GetScreenHeight()));
}

void GameButtonDown(const SDL_MouseButtonEvent& button)
{
    const int virtualKey = VirtualKeyFromMouseButton(button.button);
    PressKey(virtualKey, false);
    switch (button.button) {
    case SDL_BUTTON_LEFT:
        if (!MouseLButton)
            MouseLButtonPush = true;
        MouseLButton = true;
        NoteLeftButtonPress(button.clicks);
        break;
    case SDL_BUTTON_RIGHT:
        if (!MouseRButton)
            MouseRButtonPush = true;
        MouseRButton = true;
        MouseRButtonPress = 1;
        break;
    case SDL_BUTTON_MIDDLE:
        if (!MouseMButton)
            MouseMButtonPush = true;
        MouseMButton = true;
        break;
    default:
        break;
    }
}

// `gameTakesIt`: the UI let the release through; otherwise only what the
// game holds is let go, so that no button stays held after the UI took the
// release.
void GameButtonUp(const SDL_MouseButtonEvent& button, bool gameTakesIt)
{
    ReleaseKey(VirtualKeyFromMouseButton(button.button));
    switch (button.button) {
    case SDL_BUTTON_LEFT:
        if (gameTakesIt && MouseLButton)
            MouseLButtonPop = true;
        MouseLButton = false;
        break;
    case SDL_BUTTON_RIGHT:
        if (gameTakesIt && MouseRButton)
            MouseRButtonPop = true;
        MouseRButton = false;
        MouseRButtonPress = 0;
        break;
    case SDL_BUTTON_MIDDLE:
        MouseMButton = false;
        break;
    default:
        break;
    }
}

void GameWheel(const SDL_MouseWheelEvent& wheel)
{
    float steps = wheel.y;
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
        steps = -steps;
    if (!std::isfinite(steps))
        return;
    s_wheelRemainder += steps;
    const float whole = std::trunc(s_wheelRemainder);
    s_wheelRemainder -= whole;
    MouseWheel += static_cast<int>(whole);
}

bool RouteKey(SDL_Event& event, SDL_Window* window)
{
    const SDL_KeyboardEvent& key = event.key;
    if (!IsGameWindowEvent(key.windowID, window))
        return false;
    const int virtualKey = VirtualKeyFromSdl(key.key, key.scancode);
    if (event.type == SDL_EVENT_KEY_UP) {
        const bool gameTakesIt = RouteToUi(event, window);
        // A release always reaches the key table: a key the UI let go of
        // must not stay held for the game.
        ReleaseKey(virtualKey);
        return gameTakesIt;
    }
    const bool gameTakesIt = RouteToUi(event, window);
    if (s_hooks.pkModeKeyDown)
        s_hooks.pkModeKeyDown(static_cast<int>(key.scancode), key.repeat);
    if (gameTakesIt)
        PressKey(virtualKey, key.repeat);
    return gameTakesIt;
}

bool RouteButton(SDL_Event& event, SDL_Window* window)
{
    const SDL_MouseButtonEvent& button = event.button;
    if (!IsGameWindowEvent(button.windowID, window))
        return false;
    MoveCursor(button.x, button.y);
    if (event.type == SDL_EVENT_MOUSE_BUTTON_DOWN) {
        if (s_hooks.pkModeMouseButtonDown)
            s_hooks.pkModeMouseButtonDown();
        const bool gameTakesIt = RouteToUi(event, window) || PassesRightButtonToGame(event);
        if (gameTakesIt)
            GameButtonDown(button);
        return gameTakesIt;
    }
    const bool gameTakesIt = RouteToUi(event, window) || PassesRightButtonToGame(event);
    GameButtonUp(button, gameTakesIt);
    return gameTakesIt;
}

}  // namespace

void SetActionInputHooks(ActionInputHooks hooks)
{
    s_hooks = std::move(hooks);
}

bool PassesRightButtonToGame(const SDL_Event& event)
{
    if (event.type != SDL_EVENT_MOUSE_BUTTON_DOWN && event.type != SDL_EVENT_MOUSE_BUTTON_UP)
        return false;
    if (event.button.button != SDL_BUTTON_RIGHT)
        return false;
    if (event.type == SDL_EVENT_MOUSE_BUTTON_UP)
        return MouseRButton;
    return s_hooks.partyCardHoveredForMemberSkill && s_hooks.partyCardHoveredForMemberSkill();
}

bool RouteActionInput(SDL_Event& event, SDL_Window* window)
{
    switch (event.type) {
    case SDL_EVENT_KEY_DOWN:
    case SDL_EVENT_KEY_UP:
        return RouteKey(event, window);
    case SDL_EVENT_MOUSE_BUTTON_DOWN:
    case SDL_EVENT_MOUSE_BUTTON_UP:
        return RouteButton(event, window);
    case SDL_EVENT_MOUSE_MOTION:
        // The cursor and the look motion follow the mouse whatever the UI
        // does with the event.
        MoveCursor(event.motion.x, event.motion.y);
        MouseLook::AddMotion(event.motion.xrel, event.motion.yrel);
        return RouteToUi(event, window);
    case SDL_EVENT_MOUSE_WHEEL: {
        const bool gameTakesIt = RouteToUi(event, window);
        if (gameTakesIt)
            GameWheel(event.wheel);
        return gameTakesIt;
    }
    case SDL_EVENT_TEXT_INPUT:
        return RouteToUi(event, window);
    case SDL_EVENT_WINDOW_FOCUS_LOST:
        // The releases of keys held now will go to another window.
        ReleaseAllKeys();
        MouseLButton = MouseRButton = MouseMButton = false;
        MouseRButtonPress = 0;
        return false;
    default:
        return false;
    }
}

void ResetActionInputForTests()
{
    s_hooks = ActionInputHooks{};
    s_wheelRemainder = 0.0f;
}

}  // namespace Core::Input
