#include "Render/RmlUi/Bridge/Tooltips/ElementTooltip.h"

#include <utility>

#include "Render/RmlUi/Bridge/Windows/DrawnBox.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/Event.h"

namespace UI::RmlBridge {

ElementTooltip::~ElementTooltip()
{
    Hide();
    m_element.reset();
}

void ElementTooltip::Enter(Rml::Event& event, int index)
{
    Rml::Element* current = event.GetCurrentElement();
    if (current == nullptr) {
        m_element.reset();
        m_hovered = -1;
        return;
    }
    m_element = current->GetObserverPtr();
    m_hovered = index;
}

void ElementTooltip::Leave(Rml::Event& event)
{
    if (event.GetTargetElement() != event.GetCurrentElement())
        return;
    m_element.reset();
    m_hovered = -1;
    Hide();
}

int ElementTooltip::Hovered() const
{
    return m_element ? m_hovered : -1;
}

void ElementTooltip::Show(std::vector<Tooltip::Line> lines, const Placement& placement)
{
    Rml::Element* element = m_element.get();
    Rml::Vector2f topLeft;
    Rml::Vector2f size;
    if (lines.empty() || element == nullptr || !element->IsVisible(true) ||
        !DrawnContentBox(element, topLeft, size)) {
        Hide();
        return;
    }
    Tooltip::Config config;
    config.lines = std::move(lines);
    config.x = topLeft.x + 0.5f * size.x;
    config.y = topLeft.y + placement.anchor * size.y;
    config.side = placement.side;
    config.style = placement.style;
    config.centerHorizontally = true;
    config.textAlign = 1;
    Tooltip::Show(config, this);
}

void ElementTooltip::Hide()
{
    Tooltip::Hide(this);
}

}  // namespace UI::RmlBridge
