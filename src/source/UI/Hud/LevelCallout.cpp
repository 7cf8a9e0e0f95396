#include "UI/Hud/LevelCallout.h"

#include <string>

#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "UI/Hud/Overlays.h"

namespace UI::LevelCallout {
namespace {

struct LevelCalloutRmlModel {
    std::string kind;     ///< "level" or "master"
    std::string enter;    ///< "enter-a" or "enter-b": switching restarts the entry
    std::string tick;     ///< "tick-a" or "tick-b": switching plays the repeat
    std::string leaving;  ///< "leaving" during the exit, else empty
    std::string title;
    std::string detail;
};

void BindModel(Rml::DataModelConstructor& constructor, LevelCalloutRmlModel& model)
{
    constructor.Bind("kind", &model.kind);
    constructor.Bind("enter", &model.enter);
    constructor.Bind("tick", &model.tick);
    constructor.Bind("leaving", &model.leaving);
    constructor.Bind("title", &model.title);
    constructor.Bind("detail", &model.detail);
}

// Shown again after a theme reload, the callout goes behind the others.
constexpr int kPushToBack = 2;

UI::RmlBridge::ThemedView<LevelCalloutRmlModel> s_view(
    "level_callout", BindModel, {{"Data/Interface/RmlUi/level_callout.rml"}},
    UI::RmlBridge::ThemedViewOptions{{}, Rml::ModalFlag::None, Rml::FocusFlag::None, kPushToBack, {}, {}, {}});

/// The detail line of the last gain.
[[maybe_unused]] std::string s_detail;

}  // namespace

UI::RmlBridge::ThemedDocuments& CalloutView()
{
    return s_view;
}

void Move() {}
void Render() {}

}  // namespace UI::LevelCallout
