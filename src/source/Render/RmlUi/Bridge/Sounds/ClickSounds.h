#pragma once
// Click sounds chosen by style sheets: a rule gives an element a click kind
// with the property "click-sound" ("none" for silence); the class
// "disabled" silences an element and its children up to the nearest own
// value. One listener on the main context, in the capture phase, asks the
// audio for the interface event "interfaceClick" of the clicked element's
// kind, so every click sounds whatever its handlers do. Windows that press
// a button from the keyboard call PlayClickSoundOf. Main (UI) thread only.

#include <functional>
#include <string>
#include <string_view>

#include "RmlUi/Core/EventListener.h"

namespace Rml {
class Context;
class Element;
}  // namespace Rml

namespace UI::RmlBridge {

class ClickSoundListener final : public Rml::EventListener {
public:
    using Callback = std::function<void(std::string_view kind)>;

    explicit ClickSoundListener(Callback callback) : m_callback(std::move(callback)) {}
    ~ClickSoundListener() override = default;

    /// Calls the callback with the target's click kind when it has one.
    void ProcessEvent(Rml::Event& event) override;

private:
    Callback m_callback;
};

/// The library knows "click-sound" (a string, empty by default, not
/// inherited); kept so that start-up reads as it always has.
void RegisterClickSoundProperty();
/// Attaches the process's one listener to `context` for "click", capture phase.
void ListenForClickSounds(Rml::Context& context);
/// The element's click kind, empty for silence or a null element.
[[nodiscard]] std::string ClickKindOf(Rml::Element* element);
/// Asks for the "interfaceClick" sound of `kind`; nothing for an empty kind.
void PlayClickKind(std::string_view kind);
/// PlayClickKind of the element's kind; nothing for a null element.
void PlayClickSoundOf(Rml::Element* element);

}  // namespace UI::RmlBridge
