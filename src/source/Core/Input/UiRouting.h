#pragma once
// The hand-over of SDL input to the UI before the game.
//
// The mark-up UI runtime registers itself as the one consumer; every input
// event is offered to it first, and its answer tells whether the game may
// still act on the event. Main thread only.

union SDL_Event;
struct SDL_Window;

namespace Core::Input {

class IUiInputConsumer {
public:
    virtual ~IUiInputConsumer() = default;

    /// Takes what the UI wants of `event`; true when the game may still act.
    virtual bool ProcessSdlEvent(SDL_Event& event, SDL_Window* window) = 0;

    /// Forgets a press of `button` (an SDL button) that the UI made up itself.
    virtual void CancelSyntheticMousePress(unsigned char button, SDL_Window* window) = 0;

    /// Whether the pointer is over a UI element.
    virtual bool IsMouseOverUI() const = 0;
};

/// Stores `consumer` as the one consumer (not owned; null removes it). The
/// consumer must stay alive until it is replaced or removed.
void SetUiInputConsumer(IUiInputConsumer* consumer);

/// The registered consumer or null.
[[nodiscard]] IUiInputConsumer* UiInputConsumer();

/// The consumer's answer for `event`; true when none is registered.
[[nodiscard]] bool RouteToUi(SDL_Event& event, SDL_Window* window);

/// The consumer's IsMouseOverUI; false when none is registered.
[[nodiscard]] bool IsMouseOverUI();

}  // namespace Core::Input
