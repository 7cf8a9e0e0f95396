#pragma once
// The data model "tooltip" as tooltip.rml binds it.

#include <string>
#include <vector>

namespace Rml {
class DataModelConstructor;
}

namespace UI::RmlBridge::Internal {

struct TooltipLineEntry {
    std::string text;
    bool color_blue = false;
    bool color_gray = false;
    bool color_red = false;
    bool color_yellow = false;
    bool color_green = false;
    bool color_purple = false;
    bool color_redpurple = false;
    bool color_violet = false;
    bool color_orange = false;
    bool highlight_darkred = false;
    bool highlight_darkblue = false;
    bool highlight_darkyellow = false;
    bool highlight_greenblue = false;
    bool bold = false;
    bool is_half_spacer = false;
    bool is_full_spacer = false;

    bool operator==(const TooltipLineEntry&) const = default;
};

struct TooltipRmlModel {
    std::vector<TooltipLineEntry> lines;
    float pos_x = 0.0f;
    float pos_y = 0.0f;
    bool center_text = false;
    float text_px = 0.0f;
    float border_px = 0.0f;
    float padding_px = 0.0f;
    float fixed_width_px = 0.0f;
    float line_height_px = 0.0f;
    float bold_line_height_px = 0.0f;
    bool button_hint = false;
};

/// Registers the line entry type, then binds every field in model order.
void BindTooltipModel(Rml::DataModelConstructor& constructor, TooltipRmlModel& model);

}  // namespace UI::RmlBridge::Internal
