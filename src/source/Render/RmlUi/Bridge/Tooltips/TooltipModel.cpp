#include "Render/RmlUi/Bridge/Tooltips/TooltipModel.h"

#include "RmlUi/Core/DataModel.h"

namespace UI::RmlBridge::Internal {

void BindTooltipModel(Rml::DataModelConstructor& constructor, TooltipRmlModel& model)
{
    if (auto entry = constructor.RegisterStruct<TooltipLineEntry>()) {
        entry.RegisterMember("text", &TooltipLineEntry::text);
        entry.RegisterMember("color_blue", &TooltipLineEntry::color_blue);
        entry.RegisterMember("color_gray", &TooltipLineEntry::color_gray);
        entry.RegisterMember("color_red", &TooltipLineEntry::color_red);
        entry.RegisterMember("color_yellow", &TooltipLineEntry::color_yellow);
        entry.RegisterMember("color_green", &TooltipLineEntry::color_green);
        entry.RegisterMember("color_purple", &TooltipLineEntry::color_purple);
        entry.RegisterMember("color_redpurple", &TooltipLineEntry::color_redpurple);
        entry.RegisterMember("color_violet", &TooltipLineEntry::color_violet);
        entry.RegisterMember("color_orange", &TooltipLineEntry::color_orange);
        entry.RegisterMember("highlight_darkred", &TooltipLineEntry::highlight_darkred);
        entry.RegisterMember("highlight_darkblue", &TooltipLineEntry::highlight_darkblue);
        entry.RegisterMember("highlight_darkyellow", &TooltipLineEntry::highlight_darkyellow);
        entry.RegisterMember("highlight_greenblue", &TooltipLineEntry::highlight_greenblue);
        entry.RegisterMember("bold", &TooltipLineEntry::bold);
        entry.RegisterMember("is_half_spacer", &TooltipLineEntry::is_half_spacer);
        entry.RegisterMember("is_full_spacer", &TooltipLineEntry::is_full_spacer);
    }
    constructor.RegisterArray<std::vector<TooltipLineEntry>>();
    constructor.Bind("lines", &model.lines);
    constructor.Bind("pos_x", &model.pos_x);
    constructor.Bind("pos_y", &model.pos_y);
    constructor.Bind("center_text", &model.center_text);
    constructor.Bind("text_px", &model.text_px);
    constructor.Bind("border_px", &model.border_px);
    constructor.Bind("padding_px", &model.padding_px);
    constructor.Bind("fixed_width_px", &model.fixed_width_px);
    constructor.Bind("line_height_px", &model.line_height_px);
    constructor.Bind("bold_line_height_px", &model.bold_line_height_px);
    constructor.Bind("button_hint", &model.button_hint);
}

}  // namespace UI::RmlBridge::Internal
