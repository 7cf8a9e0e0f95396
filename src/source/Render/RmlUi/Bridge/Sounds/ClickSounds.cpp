#include "Render/RmlUi/Bridge/Sounds/ClickSounds.h"

#include "Audio/EventSounds.h"
#include "Data/Sounds/SoundEvents.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/Event.h"

namespace UI::RmlBridge {

void ClickSoundListener::ProcessEvent(Rml::Event& event)
{
    const std::string kind = ClickKindOf(event.GetTargetElement());
    if (!kind.empty() && m_callback)
        m_callback(kind);
}

void RegisterClickSoundProperty() {}

void ListenForClickSounds(Rml::Context& context)
{
    static ClickSoundListener* listener = new ClickSoundListener(&PlayClickKind);
    RegisterClickSoundProperty();
    context.AddEventListener("click", listener, true);
}

std::string ClickKindOf(Rml::Element* element)
{
    for (; element != nullptr; element = element->GetParentNode()) {
        if (element->IsClassSet("disabled"))
            return {};
        // The property is not inherited: a value here is the element's own.
        if (const Rml::Property* own = element->GetProperty("click-sound")) {
            std::string kind = own->ToString();
            return kind == "none" ? std::string() : kind;
        }
    }
    return {};
}

void PlayClickKind(std::string_view kind)
{
    if (kind.empty())
        return;
    Data::Sounds::SoundEventContext context;
    context.world = -1;
    context.tile = -1;
    context.safeZone = false;
    context.holds = Data::Sounds::HeldWeapon::None;
    context.kind = kind;
    Audio::PlayInterfaceEventSound("interfaceClick", context);
}

void PlayClickSoundOf(Rml::Element* element)
{
    if (element != nullptr)
        PlayClickKind(ClickKindOf(element));
}

}  // namespace UI::RmlBridge
