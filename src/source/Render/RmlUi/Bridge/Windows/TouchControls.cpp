#include "Render/RmlUi/Bridge/Windows/TouchControls.h"

#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"

namespace UI::RmlBridge {

std::string TouchControlAt(Rml::Context& context, float x, float y)
{
    for (const Rml::Element* element = context.GetElementAtPoint({x, y}); element != nullptr;
         element = element->GetParentNode()) {
        if (const Rml::String* name = element->GetAttribute("touch-control"); name != nullptr && !name->empty())
            return *name;
    }
    return {};
}

bool NoWindowOrControlAt(Rml::Context& context, float x, float y)
{
    const Rml::Element* element = context.GetElementAtPoint({x, y});
    return element == nullptr || element == context.GetRootElement() ||
           dynamic_cast<const Rml::ElementDocument*>(element) != nullptr;
}

}  // namespace UI::RmlBridge
