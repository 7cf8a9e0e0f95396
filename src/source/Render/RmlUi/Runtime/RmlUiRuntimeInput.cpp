// The runtime's input side: which events reach which context, and the
// text-focus rules that keep typing where the player expects it.
#include <SDL3/SDL_events.h>
#include <SDL3/SDL_mouse.h>

#include "Render/RmlUi/Backend/RmlSdlInput.h"
#include "Render/RmlUi/Backend/TextInputMethodEditorSdl.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "Render/RmlUi/Runtime/RmlUiSystemInterface.h"
#include "RmlUi/Core.h"

namespace {

constexpr const char* kKeepTextFocus = "data-keep-text-focus";
constexpr const char* kTakesKeys = "data-takes-keys";

bool IsTextEntry(const Rml::Element* element)
{
    return element != nullptr && (element->GetTagName() == "input" || element->GetTagName() == "textarea");
}

bool IsInside(const Rml::Element* element, const Rml::Element* region)
{
    for (const Rml::Element* e = element; e != nullptr; e = e->GetParentNode()) {
        if (e == region)
            return true;
    }
    return false;
}

}  // namespace

bool RmlUiRuntime::ProcessSdlEvent(SDL_Event& event, SDL_Window* window)
{
    if (!IsCreated())
        return true;
    switch (event.type) {
    case SDL_EVENT_MOUSE_BUTTON_DOWN:
        return ProcessMouseButtonDown(event);
    case SDL_EVENT_MOUSE_BUTTON_UP:
        return m_mainContext->ProcessMouseButtonUp(RmlSDL::ConvertMouseButton(event.button.button),
                                                   RmlSDL::GetKeyModifierState());
    case SDL_EVENT_MOUSE_MOTION:
        return m_mainContext->ProcessMouseMove(static_cast<int>(event.motion.x), static_cast<int>(event.motion.y),
                                               RmlSDL::GetKeyModifierState());
    case SDL_EVENT_KEY_DOWN: {
        const bool result = RmlSDL::InputEventHandler(m_mainContext, window, event);
        ReleaseStrandedFieldFocus();
        return result;
    }
    default:
        return RmlSDL::InputEventHandler(m_mainContext, window, event);
    }
}

bool RmlUiRuntime::ProcessMouseButtonDown(SDL_Event& event)
{
    Rml::ObserverPtr<Rml::Element> field;
    Rml::Element* region = nullptr;
    if (Rml::Element* focused = GetFocusedTextField(); focused != nullptr) {
        for (Rml::Element* e = focused->GetParentNode(); e != nullptr; e = e->GetParentNode()) {
            if (e->HasAttribute(kKeepTextFocus)) {
                region = e;
                break;
            }
        }
        // The click's handlers may destroy the field.
        field = focused->GetObserverPtr();
    }
    Rml::ObserverPtr<Rml::Element> regionWatch = region != nullptr ? region->GetObserverPtr() : Rml::ObserverPtr<Rml::Element>{};

    const bool free = m_mainContext->ProcessMouseButtonDown(RmlSDL::ConvertMouseButton(event.button.button),
                                                            RmlSDL::GetKeyModifierState());

    if (regionWatch && field) {
        const Rml::Element* focus = m_mainContext->GetFocusElement();
        const Rml::Element* hover = m_mainContext->GetHoverElement();
        const bool focusLeftForNonText = focus != field.get() && (focus == nullptr || !IsTextEntry(focus));
        if (hover != nullptr && IsInside(hover, regionWatch.get()) && focusLeftForNonText)
            (void)field->Focus();
    }
    if (free) {
        if (Rml::Element* focus = m_mainContext->GetFocusElement();
            focus != nullptr && !IsTextEntry(focus) && focus->HasAttribute(kTakesKeys))
            focus->Blur();
    }
    ReleaseStrandedFieldFocus();
    return free;
}

void RmlUiRuntime::ProcessTextEditing(const SDL_Event& event)
{
    if (m_textInputHandler)
        m_textInputHandler->HandleEdit(event.edit);
}

void RmlUiRuntime::CancelSyntheticMousePress(unsigned char button, SDL_Window* window)
{
    if (button != SDL_BUTTON_LEFT || !IsCreated())
        return;
    m_mainContext->ProcessMouseLeave();
    (void)m_mainContext->ProcessMouseButtonUp(0, RmlSDL::GetKeyModifierState());
    if (window != nullptr && SDL_GetMouseFocus() == window) {
        float x = 0.0f;
        float y = 0.0f;
        (void)SDL_GetMouseState(&x, &y);
        (void)m_mainContext->ProcessMouseMove(static_cast<int>(x), static_cast<int>(y), RmlSDL::GetKeyModifierState());
    }
}

Rml::Element* RmlUiRuntime::GetFocusedTextField() const
{
    if (!IsCreated() || !m_systemInterface || !m_systemInterface->KeyboardActive())
        return nullptr;
    Rml::Element* focus = m_mainContext->GetFocusElement();
    return IsTextEntry(focus) && focus->IsVisible(true) ? focus : nullptr;
}

Rml::ElementDocument* RmlUiRuntime::GetTypingDocument() const
{
    Rml::Element* field = GetFocusedTextField();
    return field != nullptr ? field->GetOwnerDocument() : nullptr;
}

Rml::ElementDocument* RmlUiRuntime::GetKeyOwningDocument() const
{
    if (Rml::ElementDocument* typing = GetTypingDocument(); typing != nullptr)
        return typing;
    if (!IsCreated())
        return nullptr;
    Rml::Element* focus = m_mainContext->GetFocusElement();
    // A text entry owns the keyboard only while text input is active.
    if (focus == nullptr || IsTextEntry(focus))
        return nullptr;
    if (focus->HasAttribute(kTakesKeys) && focus->IsVisible(true))
        return focus->GetOwnerDocument();
    return nullptr;
}

void RmlUiRuntime::ReleaseStrandedFieldFocus()
{
    if (!IsCreated())
        return;
    // A hidden focused entry gives its focus up first; then no document's
    // own focus leaf may stay a text entry unless it is the context's focus.
    Rml::Element* focus = m_mainContext->GetFocusElement();
    if (IsTextEntry(focus) && !focus->IsVisible(true)) {
        focus->Blur();
        focus = m_mainContext->GetFocusElement();
    }
    for (int i = 0; i < m_mainContext->GetNumDocuments(); ++i) {
        Rml::ElementDocument* document = m_mainContext->GetDocument(i);
        if (document == nullptr)
            continue;
        Rml::Element* leaf = document->GetFocusLeafNode();
        if (leaf != nullptr && leaf != document && leaf != focus && IsTextEntry(leaf))
            leaf->Blur();
    }
}
