#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"

#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/Property.h"

namespace UI::RmlBridge {
namespace {

bool TextFieldOfAnotherDocumentHasFocus(Rml::ElementDocument* document)
{
    Rml::Context* context = document->GetContext();
    if (context == nullptr)
        return false;
    Rml::Element* focus = context->GetFocusElement();
    if (focus == nullptr || focus->GetOwnerDocument() == document || !focus->IsVisible(true))
        return false;
    const Rml::String& tag = focus->GetTagName();
    return tag == "input" || tag == "textarea";
}

}  // namespace

bool IsDocumentShown(const Rml::ElementDocument* document)
{
    if (document == nullptr)
        return false;
    const Rml::Property* visibility = document->GetLocalProperty("visibility");
    return visibility == nullptr ? document->IsVisible() : !visibility->IsKeyword("hidden");
}

void SyncDocumentVisibility(Rml::ElementDocument* document, bool visible)
{
    if (document == nullptr || IsDocumentShown(document) == visible)
        return;
    if (!visible) {
        document->Hide();
        return;
    }
    if (TextFieldOfAnotherDocumentHasFocus(document)) {
        document->Show(Rml::ModalFlag::None, Rml::FocusFlag::None, Rml::ScrollFlag::Auto);
        if (document->GetComputedValues().z_index().is_auto)
            document->PullToFront();
        return;
    }
    document->Show();
}

}  // namespace UI::RmlBridge
