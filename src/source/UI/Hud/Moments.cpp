#include "UI/Hud/Moments.h"

#include <string>

#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "UI/Hud/Overlays.h"

namespace UI::Moments {
namespace {

struct MomentsRmlModel {
    std::string kind;  ///< "reset", "mix-ok", "mix-bad", "drop-excellent" or "drop-ancient"
    std::string play;  ///< "play-a" or "play-b": switching restarts the animation
    std::string title;
    std::string detail;
};

void BindModel(Rml::DataModelConstructor& constructor, MomentsRmlModel& model)
{
    constructor.Bind("kind", &model.kind);
    constructor.Bind("play", &model.play);
    constructor.Bind("title", &model.title);
    constructor.Bind("detail", &model.detail);
}

UI::RmlBridge::ThemedView<MomentsRmlModel> s_view("moments", BindModel, {{"Data/Interface/RmlUi/moments.rml"}});

/// Headline and detail of the last celebration.
[[maybe_unused]] std::string s_title;
[[maybe_unused]] std::string s_detail;

}  // namespace

UI::RmlBridge::ThemedDocuments& MomentsView()
{
    return s_view;
}

void Move() {}
void Render() {}

}  // namespace UI::Moments
