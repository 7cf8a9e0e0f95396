#include "Render/RmlUi/Bridge/Windows/DrawnBox.h"

#include <algorithm>
#include <cmath>

#include "RmlUi/Core/Element.h"

namespace UI::RmlBridge {
namespace {

// The affine map from screen to the element's layout plane, from three
// projected points; inverted to take layout points back to the screen.
struct ScreenMap {
    Rml::Vector2f origin;
    Rml::Vector2f a;
    Rml::Vector2f b;
    float det = 0.0f;

    [[nodiscard]] Rml::Vector2f ToScreen(Rml::Vector2f layout) const
    {
        const float dx = layout.x - origin.x;
        const float dy = layout.y - origin.y;
        return {(b.y * dx - b.x * dy) / det, (a.x * dy - a.y * dx) / det};
    }
};

bool MapOf(const Rml::Element* element, ScreenMap& map)
{
    if (element == nullptr)
        return false;
    Rml::Vector2f p0{0.0f, 0.0f};
    Rml::Vector2f p1{1.0f, 0.0f};
    Rml::Vector2f p2{0.0f, 1.0f};
    if (!element->Project(p0) || !element->Project(p1) || !element->Project(p2))
        return false;
    map.origin = p0;
    map.a = {p1.x - p0.x, p1.y - p0.y};
    map.b = {p2.x - p0.x, p2.y - p0.y};
    map.det = map.a.x * map.b.y - map.b.x * map.a.y;
    return std::fabs(map.det) >= 1e-6f;
}

}  // namespace

bool DrawnBox(const Rml::Element* element, Rml::BoxArea area, Rml::Vector2f& topLeft, Rml::Vector2f& size)
{
    ScreenMap map;
    if (!MapOf(element, map))
        return false;
    const Rml::Vector2f s = element->GetBox().GetSize(area);
    const Rml::Vector2f o = element->GetAbsoluteOffset(area);
    const Rml::Vector2f near = map.ToScreen(o);
    const Rml::Vector2f far = map.ToScreen({o.x + s.x, o.y + s.y});
    topLeft = near;
    size = {far.x - near.x, far.y - near.y};
    return size.x > 0.0f && size.y > 0.0f;
}

bool DrawnContentBox(const Rml::Element* element, Rml::Vector2f& topLeft, Rml::Vector2f& size)
{
    return DrawnBox(element, Rml::BoxArea::Content, topLeft, size);
}

bool DrawnTopLeft(const Rml::Element* element, Rml::Vector2f& topLeft)
{
    ScreenMap map;
    if (!MapOf(element, map))
        return false;
    topLeft = map.ToScreen(element->GetAbsoluteOffset(Rml::BoxArea::Border));
    return true;
}

float DrawnScale(const Rml::Element* element)
{
    if (element == nullptr)
        return 1.0f;
    const float layoutWidth = element->GetBox().GetSize(Rml::BoxArea::Border).x;
    Rml::Vector2f topLeft;
    Rml::Vector2f size;
    if (!(layoutWidth > 0.0f) || !DrawnBox(element, Rml::BoxArea::Border, topLeft, size))
        return 1.0f;
    return size.x / layoutWidth;
}

namespace Internal {

bool DrawnBorderBounds(const Rml::Element* element, Rml::Vector2f& min, Rml::Vector2f& max)
{
    ScreenMap map;
    if (!MapOf(element, map))
        return false;
    const Rml::Vector2f s = element->GetBox().GetSize(Rml::BoxArea::Border);
    const Rml::Vector2f o = element->GetAbsoluteOffset(Rml::BoxArea::Border);
    const Rml::Vector2f corners[4] = {
        map.ToScreen(o), map.ToScreen({o.x + s.x, o.y}), map.ToScreen({o.x, o.y + s.y}),
        map.ToScreen({o.x + s.x, o.y + s.y})};
    min = max = corners[0];
    for (const Rml::Vector2f& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    return true;
}

}  // namespace Internal

}  // namespace UI::RmlBridge
