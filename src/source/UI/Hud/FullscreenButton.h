#pragma once
// The button that switches the hosting browser page between full screen
// and windowed (interface id 176). It shows only where the platform offers
// a browser full-screen toggle (never on the desktop), and keeps out of the
// way of the screen-edge side panels. Its document "fullscreen_button.rml"
// (data model "fullscreen_button") sends "fullscreen_button_click"; the
// click is acted on in the next Update while the button shows. Main thread
// only.

#include <functional>
#include <memory>
#include <string>

#include "UI/WindowKit/PlainWindow.h"

namespace Rml {
class DataModelConstructor;
class ElementDocument;
}  // namespace Rml

namespace vaar::ui::window {

struct FullscreenButtonRmlModel {
    std::string hint;
    bool active = false;
};

class CFullscreenButton : public CPlainWindow {
public:
    /// The platform's browser full-screen services; tests replace them.
    struct Platform {
        std::function<bool()> toggleAvailable;
        std::function<bool()> isFullscreen;
        std::function<void()> toggle;
        std::function<void()> clickSound;
    };

    CFullscreenButton();
    ~CFullscreenButton() override;

    /// Releases what it held, loads the document, registers under id 176;
    /// Update decides whether it shows.
    void Create(CManager* manager);
    /// Drops a pending click, unloads the document and unregisters.
    void Release();
    /// Whether the button should show this frame.
    [[nodiscard]] bool ShouldShow() const;

    bool Update() override;
    bool UpdateMouseEvent() override;
    [[nodiscard]] float GetLayerDepth() override { return 10.61f; }
    [[nodiscard]] float GetKeyEventOrder() override { return 0.0f; }
    [[nodiscard]] bool IsVisible() const override { return m_shown; }

    [[nodiscard]] const FullscreenButtonRmlModel& Model() const;
    [[nodiscard]] Rml::ElementDocument* Document() const;

    /// Replaces the platform services; an empty member uses the platform's.
    static void SetPlatform(Platform platform);

private:
    struct View;
    static void BindModel(Rml::DataModelConstructor& constructor, FullscreenButtonRmlModel& model,
                          CFullscreenButton& button);

    std::unique_ptr<View> m_view;
    bool m_shown = false;
    bool m_clickPending = false;
};

}  // namespace vaar::ui::window
