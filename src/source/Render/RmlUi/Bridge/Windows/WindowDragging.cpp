#include "Render/RmlUi/Bridge/Windows/WindowDragging.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "Render/RmlUi/Bridge/Windows/DrawnBox.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/Event.h"
#include "RmlUi/Core/EventListener.h"

namespace UI::RmlBridge {
namespace {

constexpr const char* kDragEvents[] = {"mousedown", "dragstart", "drag", "dragend"};

std::string DpText(float value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%fdp", static_cast<double>(value));
    return text;
}

float DpRatio(const Rml::Element* element)
{
    const Rml::Context* context = element->GetContext();
    return context != nullptr ? context->GetDensityIndependentPixelRatio() : 0.0f;
}

float MarginLeft(const Rml::Element* element)
{
    return element->GetBox().GetEdge(Rml::BoxArea::Margin, Rml::BoxEdge::Left);
}

float MarginTop(const Rml::Element* element)
{
    return element->GetBox().GetEdge(Rml::BoxArea::Margin, Rml::BoxEdge::Top);
}

bool HasTransform(const Rml::Element* element)
{
    Rml::Matrix4f transform;
    return element->GetTransform(transform);
}

// One per MakeDraggable call, attached to the handle for the four drag
// events; it deletes itself when the last attachment goes.
class DragMoveListener final : public Rml::EventListener {
public:
    DragMoveListener(Rml::Element* handle, Rml::Element* target, std::function<void(float, float)> onMove,
                     std::function<void()> onDrop)
        : m_handle(handle), m_target(target), m_onMove(std::move(onMove)), m_onDrop(std::move(onDrop))
    {
    }

    void Attach()
    {
        for (const char* event : kDragEvents) {
            ++m_attachments;
            m_handle->AddEventListener(event, this);
        }
    }

    void ProcessEvent(Rml::Event& event) override
    {
        const std::string& type = event.GetType();
        if (type == "mousedown") {
            m_press = {event.GetParameter<int>("mouse_x", 0), event.GetParameter<int>("mouse_y", 0)};
            return;
        }
        if (event.GetTargetElement() != m_handle)
            return;
        if (type == "dragstart")
            StartDrag();
        else if (type == "drag")
            Move(event);
        else if (type == "dragend" && m_onDrop)
            m_onDrop();
    }

    void OnDetach(Rml::Element* /*element*/) override
    {
        if (--m_attachments == 0)
            delete this;
    }

private:
    void StartDrag()
    {
        m_transformOffset = {0.0f, 0.0f};
        Rml::Vector2f min;
        Rml::Vector2f max;
        const bool transformed = HasTransform(m_target);
        const bool bounds = Internal::DrawnBorderBounds(m_target, min, max);
        const Rml::Vector2f border = m_target->GetAbsoluteOffset(Rml::BoxArea::Border);
        if (transformed && bounds)
            m_transformOffset = {border.x - min.x, border.y - min.y};
        m_grab = {m_press.x - static_cast<int>(std::lround(m_transformOffset.x)),
                  m_press.y - static_cast<int>(std::lround(m_transformOffset.y))};
        const Rml::Vector2f offset = m_target->GetRelativeOffset(Rml::BoxArea::Border);
        m_start = {offset.x - MarginLeft(m_target), offset.y - MarginTop(m_target)};
        if (m_target->IsClassSet("center-both") && bounds) {
            m_target->SetClass("dragged", true);
            // The drawn box relative to the offset parent.
            m_start = {min.x - (border.x - offset.x) - MarginLeft(m_target),
                       min.y - (border.y - offset.y) - MarginTop(m_target)};
        }
    }

    void Move(const Rml::Event& event)
    {
        const bool transformed = HasTransform(m_target);
        const int offsetX = transformed ? static_cast<int>(std::lround(m_transformOffset.x)) : 0;
        const int offsetY = transformed ? static_cast<int>(std::lround(m_transformOffset.y)) : 0;
        const int mx = event.GetParameter<int>("mouse_x", 0) - offsetX;
        const int my = event.GetParameter<int>("mouse_y", 0) - offsetY;
        const float left = static_cast<float>(mx - m_grab.x) + m_start.x;
        const float top = static_cast<float>(my - m_grab.y) + m_start.y;
        const float ratio = DpRatio(m_target);
        const float divisor = ratio > 0.0f ? ratio : 1.0f;
        m_target->SetProperty("left", DpText(left / divisor));
        m_target->SetProperty("top", DpText(top / divisor));
        if (m_onMove)
            m_onMove(left, top);
    }

    Rml::Element* m_handle;
    Rml::Element* m_target;
    std::function<void(float, float)> m_onMove;
    std::function<void()> m_onDrop;
    int m_attachments = 0;
    Rml::Vector2f m_transformOffset{0.0f, 0.0f};
    Rml::Vector2i m_press{0, 0};
    Rml::Vector2i m_grab{0, 0};
    Rml::Vector2f m_start{0.0f, 0.0f};
};

}  // namespace

void MakeDraggable(Rml::Element* handle, Rml::Element* target, std::function<void(float, float)> onMove,
                   std::function<void()> onDrop)
{
    if (handle == nullptr || target == nullptr)
        return;
    handle->SetProperty("drag", "drag");
    handle->SetProperty("pointer-events", "auto");
    auto* listener = new DragMoveListener(handle, target, std::move(onMove), std::move(onDrop));
    listener->Attach();
}

void ResetDraggedPosition(Rml::Element* element)
{
    if (element == nullptr)
        return;
    element->SetClass("dragged", false);
    element->RemoveProperty("left");
    element->RemoveProperty("top");
}

void KeepInsideWindow(Rml::Element* element)
{
    if (element == nullptr)
        return;
    const Rml::Context* context = element->GetContext();
    Rml::Vector2f min;
    Rml::Vector2f max;
    if (context == nullptr || !Internal::DrawnBorderBounds(element, min, max))
        return;
    const auto shift = [](float low, float high, float extent) {
        if (high - low >= extent || low < 0.0f)
            return -low;
        if (high > extent)
            return extent - high;
        return 0.0f;
    };
    const Rml::Vector2i dimensions = context->GetDimensions();
    const float dx = shift(min.x, max.x, static_cast<float>(dimensions.x));
    const float dy = shift(min.y, max.y, static_cast<float>(dimensions.y));
    if (dx == 0.0f && dy == 0.0f)
        return;
    const Rml::Vector2f offset = element->GetRelativeOffset(Rml::BoxArea::Border);
    float left = offset.x - MarginLeft(element) + dx;
    float top = offset.y - MarginTop(element) + dy;
    const float ratio = context->GetDensityIndependentPixelRatio();
    if (ratio > 0.0f) {
        left /= ratio;
        top /= ratio;
    }
    element->SetProperty("left", DpText(left));
    element->SetProperty("top", DpText(top));
}

}  // namespace UI::RmlBridge
