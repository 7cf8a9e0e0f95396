#pragma once
// The system menu of the login and character scenes (interface id 115): a
// panel with "Exit Game", "Select Server" (character scene only: back to
// the server list), "Option" and "Close". Escape (through the scene
// coordinator), the title window's menu button and the character
// selection's menu button open it; while it shows, the windows beneath it
// hold back. Its document is "sys_menu.rml" (data model "sys_menu").
// Main thread only.

#include <memory>
#include <string>

#include "UI/WindowKit/PlainWindow.h"

namespace Rml {
class DataModelConstructor;
class ElementDocument;
}  // namespace Rml

namespace vaar::ui::window {

class CSysMenuWin : public CPlainWindow {
public:
    struct SysMenuRmlModel {
        bool select_server_hidden = false;
        std::string system_menu_label;
        std::string exit_game_label;
        std::string select_server_label;
        std::string option_label;
        std::string close_label;
    };

    CSysMenuWin();
    ~CSysMenuWin() override;

    /// Releases, notes whether this is the character scene (SceneFlag 4),
    /// loads the document and registers under id 115, hidden.
    bool Create(CManager* manager);
    /// Hides the documents and leaves the manager; they stay loaded.
    void Release();

    /// Unloads the document and forgets the data model (before the UI
    /// library goes); the next Create loads it again.
    void UnloadDocuments();

    void Show(bool show) override;
    void Render() override { SyncRmlModel(); }
    bool Update() override { return true; }
    /// A shown menu takes the mouse wherever it is.
    bool UpdateMouseEvent() override { return !IsVisible(); }
    bool UpdateKeyEvent() override { return true; }
    [[nodiscard]] float GetLayerDepth() override { return 40.0f; }

    void Close() { Show(false); }
    /// Writes the exit line to the error report and asks the client to quit.
    void ExitGame();
    /// Character scene: logs out to the server list and hides the selection.
    void SelectServer();
    /// Hides the menu and opens the options window.
    void OpenOptions();

    [[nodiscard]] bool InCharacterScene() const { return m_InCharacterScene; }
    [[nodiscard]] const SysMenuRmlModel& Model() const;
    [[nodiscard]] Rml::ElementDocument* Document() const;

private:
    struct View;
    static void BindRmlModel(Rml::DataModelConstructor& constructor, SysMenuRmlModel& model, CSysMenuWin& menu);
    void SyncRmlModel();

    std::unique_ptr<View> m_view;
    bool m_InCharacterScene = false;
};

}  // namespace vaar::ui::window

extern vaar::ui::window::CSysMenuWin g_SysMenuWin;
