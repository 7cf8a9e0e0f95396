#include "Render/RmlUi/Bridge/Tooltips/OnScreenBox.h"

#include "RmlUi/Core/Box.h"
#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/Element.h"

namespace UI::RmlBridge::Internal {

bool OnScreenContentBox(Rml::Element* element, Rml::Vector2f& topLeft, Rml::Vector2f& size)
{
    Rml::Rectanglef box;
    if (element == nullptr || !Rml::ElementUtilities::GetBoundingBox(box, element, Rml::BoxArea::Content))
        return false;
    if (!(box.size.x > 0.0f) || !(box.size.y > 0.0f))
        return false;
    topLeft = box.position;
    size = box.size;
    return true;
}

}  // namespace UI::RmlBridge::Internal
