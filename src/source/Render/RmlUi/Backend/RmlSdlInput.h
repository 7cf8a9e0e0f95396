#pragma once
// SDL input for the mark-up UI library: turns SDL3 events into calls on an
// Rml::Context and maps SDL key codes, mouse buttons and modifier states to
// the library's identifiers.
//
// The UI runtime handles the main context's mouse buttons and motion itself
// and passes every other event to InputEventHandler. Every answer is the
// library's: true when the UI did not consume the event and the game may
// still act on it. Main thread (SDL event processing) only.

#include <cstdint>

#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Input.h"

union SDL_Event;
struct SDL_Window;
struct SDL_TouchFingerEvent;

namespace RmlSDL {

/// Feeds one event to the context; window size, mouse leave and display
/// scale changes always answer true, as does any event it does not handle.
/// `window` may be null (then pixel density and display scale count as 1).
[[nodiscard]] bool InputEventHandler(Rml::Context* context, SDL_Window* window, const SDL_Event& event);

/// The library's key identifier for an SDL key code; unknown keys give 0.
[[nodiscard]] Rml::Input::KeyIdentifier ConvertKey(std::uint32_t sdlKey);

/// SDL button 1 (left) gives 0, 3 (right) 1, 2 (middle) 2, others 3.
[[nodiscard]] int ConvertMouseButton(int sdlButton);

/// The library's modifier bits for an SDL modifier state (Ctrl, Shift, Alt,
/// Caps Lock, Num Lock; the GUI keys give nothing).
[[nodiscard]] int ConvertKeyModifiers(std::uint16_t sdlModifiers);

/// ConvertKeyModifiers of SDL_GetModState.
[[nodiscard]] int GetKeyModifierState();

}  // namespace RmlSDL

/// One touch: `identifier` at the finger's normalised position scaled to
/// the context's dimensions.
[[nodiscard]] Rml::TouchList TouchEventToTouchList(const SDL_TouchFingerEvent& finger, Rml::Context* context,
                                                   Rml::TouchId identifier);
