#pragma once
// The library's text-input handler for SDL's input-method composition.
//
// The UI runtime installs one (Rml::SetTextInputHandler) and hands it SDL's
// text-editing events. While the IME composes, the composition text stands
// in the focused field in place of the selection it started over, marked
// as a composition; an empty editing event removes it again. The committed
// text arrives later as ordinary text input. Main thread only.

#include "RmlUi/Core/TextInputHandler.h"

struct SDL_TextEditingEvent;

class TextInputMethodEditor_SDL final : public Rml::TextInputHandler {
public:
    TextInputMethodEditor_SDL() = default;

    void OnActivate(Rml::TextInputContext* context) override;
    void OnDeactivate(Rml::TextInputContext* context) override;
    void OnDestroy(Rml::TextInputContext* context) override;

    /// Updates the composition in the active field; dropped without one.
    void HandleEdit(const SDL_TextEditingEvent& event);
    /// The same with the event's fields: UTF-8 composition text (null as
    /// empty), cursor start and selection length (negative: none).
    void HandleEdit(const char* text, int start, int length);

    [[nodiscard]] Rml::TextInputContext* ActiveContext() const { return m_active; }

private:
    Rml::TextInputContext* m_active = nullptr;
    int m_compositionStart = 0;
    int m_compositionEnd = 0;
};
