#include "Render/RmlUi/Backend/TextInputMethodEditorSdl.h"

#include <string_view>

#include <SDL3/SDL_events.h>

namespace {

int CountUtf8Characters(std::string_view text)
{
    int count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U)
            ++count;
    }
    return count;
}

}  // namespace

void TextInputMethodEditor_SDL::OnActivate(Rml::TextInputContext* context)
{
    m_active = context;
}

void TextInputMethodEditor_SDL::OnDeactivate(Rml::TextInputContext* context)
{
    if (m_active == context)
        m_active = nullptr;
}

void TextInputMethodEditor_SDL::OnDestroy(Rml::TextInputContext* context)
{
    OnDeactivate(context);
}

void TextInputMethodEditor_SDL::HandleEdit(const SDL_TextEditingEvent& event)
{
    HandleEdit(event.text, event.start, event.length);
}

void TextInputMethodEditor_SDL::HandleEdit(const char* text, int start, int length)
{
    if (m_active == nullptr)
        return;
    const std::string_view composition = text != nullptr ? std::string_view(text) : std::string_view();
    const int n = CountUtf8Characters(composition);
    const bool wasComposing = m_compositionStart != m_compositionEnd;
    if (!wasComposing)
        m_active->GetSelectionRange(m_compositionStart, m_compositionEnd);
    if (n > 0 || wasComposing)
        m_active->SetText(composition, m_compositionStart, m_compositionEnd);
    m_compositionEnd = m_compositionStart + n;
    m_active->SetCompositionRange(m_compositionStart, m_compositionEnd);
    if (n > 0 && start >= 0 && length >= 0) {
        m_active->SetSelectionRange(m_compositionStart + start, m_compositionStart + start + length);
        return;
    }
    if (wasComposing) {
        m_active->SetCursorPosition(m_compositionEnd);
        if (n == 0)
            m_active->CommitComposition({});
    }
}
