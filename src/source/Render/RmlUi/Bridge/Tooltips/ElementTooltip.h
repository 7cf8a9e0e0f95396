#pragma once
// A member object with which a window shows the shared tooltip for the
// element under the mouse: Enter and Leave from the document's mouse-over
// and mouse-out events, Show from the window's per-frame sync. The object
// itself is the tooltip's owner. Main (UI) thread only.

#include <cstdint>
#include <vector>

#include "Render/RmlUi/Bridge/Tooltips/Tooltip.h"
#include "RmlUi/Core/ObserverPtr.h"

namespace Rml {
class Element;
class Event;
}  // namespace Rml

namespace UI::RmlBridge {

class ElementTooltip {
public:
    struct Placement {
        std::int32_t side = Tooltip::Below;
        float anchor = 1.0f;  // fraction of the drawn content height: 0 top, 1 bottom
        std::int32_t style = Tooltip::Standard;
    };

    ElementTooltip() = default;
    ~ElementTooltip();
    ElementTooltip(const ElementTooltip&) = delete;
    ElementTooltip& operator=(const ElementTooltip&) = delete;

    /// Observes the event's current element with the caller's index.
    void Enter(Rml::Event& event, int index);
    /// Forgets the element and hides when the mouse left the element itself.
    void Leave(Rml::Event& event);
    /// The index of the hovered item while its element exists, else -1.
    [[nodiscard]] int Hovered() const;
    /// Shows `lines` at the element; hides when there is nothing to show.
    void Show(std::vector<Tooltip::Line> lines, const Placement& placement);
    void Hide();

private:
    Rml::ObserverPtr<Rml::Element> m_element;
    int m_hovered = -1;
};

}  // namespace UI::RmlBridge
