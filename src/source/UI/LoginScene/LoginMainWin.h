#pragma once
// The login scene's title panel (interface id 118): a strip near the
// bottom of the game window with the system-menu and credits buttons. Its
// document "login_main.rml" (data model "login_main") draws it; the
// buttons are wired by click listeners when the document is built. The
// coordinator lays it out 30 pixels in from both sides; the server-list
// answer shows it. Main thread only.

#include <memory>
#include <string>

#include "UI/WindowKit/PlainWindow.h"

namespace Rml {
class DataModelConstructor;
class ElementDocument;
}  // namespace Rml

namespace vaar::ui::window {

class CLoginMainWin : public CPlainWindow {
public:
    struct LoginMainRmlModel {
        std::string menu_label;
        std::string credits_label;
    };

    CLoginMainWin();
    ~CLoginMainWin() override;

    /// Releases, lays out, loads the document and registers under id 118, hidden.
    bool Create(CManager* manager);
    /// Hides the window and leaves the manager; the document stays loaded.
    void Release();

    /// Unloads the document and forgets the data model (before the UI
    /// library goes); the next Create loads it again.
    void UnloadDocuments();

    void Show(bool show) override;
    void Render() override {}
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override { return true; }
    [[nodiscard]] float GetLayerDepth() override { return 15.0f; }

    /// Places the panel's top-left corner (game-window pixels).
    void SetPosition(int x, int y);
    /// Width: the window's less 60; height from the scene pixel ratio.
    void RefreshLayout();
    [[nodiscard]] float DpRatio() const;
    [[nodiscard]] bool UsesPhoneLayout() const;
    [[nodiscard]] float PhoneUnitPixels() const;

    void OpenSysMenu();
    void OpenCredits();

    [[nodiscard]] int X() const { return m_PanelX; }
    [[nodiscard]] int Y() const { return m_PanelY; }
    [[nodiscard]] int Width() const { return m_PanelWidth; }
    [[nodiscard]] int Height() const { return m_PanelHeight; }
    [[nodiscard]] const LoginMainRmlModel& Model() const;
    [[nodiscard]] Rml::ElementDocument* Document() const;

private:
    struct View;
    void OnRmlBuilt();
    void OnRmlReloaded();
    void SyncRmlModel();
    [[nodiscard]] int PanelHeightFor() const;

    std::unique_ptr<View> m_view;
    int m_PanelX = 0;
    int m_PanelY = 0;
    int m_PanelWidth = 0;
    int m_PanelHeight = 0;
};

}  // namespace vaar::ui::window

extern vaar::ui::window::CLoginMainWin g_LoginMainWin;
