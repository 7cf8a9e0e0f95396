#include "UI/Hud/Notices.h"

#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "UI/Hud/Overlays.h"

namespace UI::Notices {
namespace {

void BindModel(Rml::DataModelConstructor& constructor, NoticesRmlModel& model)
{
    if (auto line = constructor.RegisterStruct<NoticeLineEntry>()) {
        line.RegisterMember("text", &NoticeLineEntry::text);
        line.RegisterMember("kind", &NoticeLineEntry::kind);
    }
    constructor.RegisterArray<std::vector<NoticeLineEntry>>();
    constructor.Bind("text_px", &model.text_px);
    constructor.Bind("line_height_px", &model.line_height_px);
    constructor.Bind("lines", &model.lines);
}

UI::RmlBridge::ThemedView<NoticesRmlModel> s_view("notices", BindModel, {{"Data/Interface/RmlUi/notices.rml"}});

}  // namespace

UI::RmlBridge::ThemedView<NoticesRmlModel>& NoticesView()
{
    return s_view;
}

void Move() {}
void Render() {}

}  // namespace UI::Notices
