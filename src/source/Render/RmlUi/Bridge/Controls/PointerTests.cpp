#include "Render/RmlUi/Bridge/Controls/PointerTests.h"

#include "Core/Input/LegacyMouse.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"

namespace UI::RmlBridge {
namespace {

[[nodiscard]] bool ShownInContext(const Rml::ElementDocument* document)
{
    return document != nullptr && document->IsVisible() && document->GetContext() != nullptr;
}

// The element projected into its own space, when it can be hit at all.
[[nodiscard]] bool ProjectIntoVisible(Rml::Element* element, Rml::Vector2f& point)
{
    if (element == nullptr)
        return false;
    const Rml::ElementDocument* document = element->GetOwnerDocument();
    if (document == nullptr || !document->IsVisible() || !element->IsVisible(true))
        return false;
    return element->Project(point);
}

[[nodiscard]] Rml::Vector2f WindowMouse()
{
    return {g_fWindowMouseX, g_fWindowMouseY};
}

}  // namespace

bool IsPointerOver(Rml::ElementDocument* document)
{
    if (!ShownInContext(document))
        return false;
    const Rml::Element* hover = document->GetContext()->GetHoverElement();
    if (hover == nullptr || hover == document)
        return false;
    return hover->GetOwnerDocument() == document;
}

bool IsPointerOver(Rml::Element* element)
{
    if (element == nullptr)
        return false;
    const Rml::ElementDocument* document = element->GetOwnerDocument();
    if (!ShownInContext(document))
        return false;
    for (const Rml::Element* e = document->GetContext()->GetHoverElement(); e != nullptr; e = e->GetParentNode()) {
        if (e == element)
            return true;
    }
    return false;
}

bool IsPointWithin(Rml::Element* element, Rml::Vector2f point)
{
    if (!ProjectIntoVisible(element, point))
        return false;
    return element->IsPointWithinElement(point);
}

bool IsPointerWithin(Rml::Element* element)
{
    return IsPointWithin(element, WindowMouse());
}

bool PointerIn(Rml::Element* element, Rml::Vector2f& out)
{
    Rml::Vector2f point = WindowMouse();
    if (!ProjectIntoVisible(element, point))
        return false;
    out = point - element->GetAbsoluteOffset(Rml::BoxArea::Border);
    return true;
}

}  // namespace UI::RmlBridge
