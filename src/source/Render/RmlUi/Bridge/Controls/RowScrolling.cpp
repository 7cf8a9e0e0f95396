#include "Render/RmlUi/Bridge/Controls/RowScrolling.h"

#include <algorithm>
#include <cmath>

#include "RmlUi/Core/Element.h"

namespace UI::RmlBridge {

std::vector<float> RowTops(Rml::Element& list)
{
    const float origin = list.GetAbsoluteOffset(Rml::BoxArea::Content).y - list.GetScrollTop();
    std::vector<float> tops;
    for (int i = 0; i < list.GetNumChildren(); ++i) {
        Rml::Element* row = list.GetChild(i);
        if (row == nullptr || !row->IsVisible() || !(row->GetBox().GetSize(Rml::BoxArea::Border).y > 0.0f))
            continue;
        tops.push_back(row->GetAbsoluteOffset(Rml::BoxArea::Border).y - origin);
    }
    return tops;
}

float RowWheelScrollTop(std::span<const float> tops, float scrollTop, float rows)
{
    if (tops.empty())
        return scrollTop;
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < tops.size(); ++i) {
        if (std::abs(tops[i] - scrollTop) < std::abs(tops[nearest] - scrollTop))
            nearest = i;
    }
    const double last = static_cast<double>(tops.size() - 1);
    // std::round rounds halves away from zero; a step that is no number stays put.
    const double step = std::isnan(rows) ? 0.0 : std::round(static_cast<double>(rows));
    const double target = std::clamp(static_cast<double>(nearest) + step, 0.0, last);
    return tops[static_cast<std::size_t>(target)];
}

}  // namespace UI::RmlBridge
