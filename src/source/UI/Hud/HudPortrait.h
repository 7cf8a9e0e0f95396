#pragma once
// The hero's face portrait on the main HUD frame: a render target kept in
// step with the frame document's element "hud_portrait_scene". While the
// element shows with a usable box and the face can be drawn, the target is
// live at twice the element's drawn size and the element's "src" names the
// target's image; otherwise the element carries the class "awaiting-frame"
// and keeps its old image. The main frame owns the portrait, calls Sync from
// its update (and with no document when it is released); the UI library's
// pass over the live targets calls Draw. Main thread only.

#include <cstdint>
#include <memory>

namespace Rml {
class ElementDocument;
}

namespace UI::RmlBridge {
class RenderTarget;
}

namespace UI::Hud {

class HudPortrait {
public:
    HudPortrait();
    ~HudPortrait();
    HudPortrait(const HudPortrait&) = delete;
    HudPortrait& operator=(const HudPortrait&) = delete;

    /// Matches the target and the element to `document` (may be null) and
    /// whether the main frame is visible.
    void Sync(Rml::ElementDocument* document, bool frameVisible);
    /// Draws the face of the stored base class into a target of that size.
    void Draw(std::uint32_t width, std::uint32_t height);

    /// The base class (0..7) whose face is drawn; -1 without a hero.
    [[nodiscard]] int BaseClass() const { return m_baseClass; }
    [[nodiscard]] const UI::RmlBridge::RenderTarget& Target() const { return *m_target; }

private:
    std::unique_ptr<UI::RmlBridge::RenderTarget> m_target;
    int m_baseClass = -1;
};

}  // namespace UI::Hud
