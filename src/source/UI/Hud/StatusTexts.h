#pragma once
// The HUD's passing status lines over the world view: the two crown switch
// lines, the chat-macro cool-down bar and the countdown of a starting
// event match, drawn through "hud_status.rml" with the data model
// "hud_status". The document shows only while one of them has something
// to show. The name window owns the object and drives it: Sync every frame
// while it prepares its frame, Hide when it is hidden, Release when it is
// released. Main thread only.

#include <memory>
#include <string>

namespace Rml {
class DataModelConstructor;
class ElementDocument;
}  // namespace Rml

namespace UI::Hud {

struct HudStatusRmlModel {
    float text_px = 0.0f;
    std::string switch_first;
    std::string switch_second;
    bool macro_visible = false;
    float macro_fraction = 0.0f;
    float world_centre = 320.0f;
    std::string macro_label;
    std::string countdown;
};

/// The horizontal centre of the world area the docked panels leave
/// uncovered, in the 640-unit reference coordinates of the bottom HUD board.
[[nodiscard]] float UncoveredWorldCentreOnHudBoard();

class StatusTexts {
public:
    StatusTexts();
    ~StatusTexts();
    StatusTexts(const StatusTexts&) = delete;
    StatusTexts& operator=(const StatusTexts&) = delete;

    /// Fills the model and shows or hides the document; only hides it while
    /// the name window is not visible.
    void Sync(bool nameWindowVisible, bool switchesAllowed);
    void Hide();
    void Release();
    static void BindModel(Rml::DataModelConstructor& constructor, HudStatusRmlModel& model);

    [[nodiscard]] const HudStatusRmlModel& Model() const;
    [[nodiscard]] Rml::ElementDocument* Document() const;

private:
    struct View;
    std::unique_ptr<View> m_view;
};

}  // namespace UI::Hud
