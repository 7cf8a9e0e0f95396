#pragma once
// The server message window of the character scene (interface id 112): a
// small panel near the top-left corner with the server's last five notice
// lines, oldest first, whose side grows by 20 pixels with each of the first
// five. Its document is "server_msg.rml" (data model "server_msg"). The
// coordinator creates it hidden with the character scene; the first line
// shows it (CSceneUICoordinator::AddServerMsg passes lines on only in the
// character scene). Main thread only.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "UI/WindowKit/PlainWindow.h"

namespace Rml {
class DataModelConstructor;
class ElementDocument;
}  // namespace Rml

namespace vaar::ui::window {

class CServerMsgWin : public CPlainWindow {
public:
    static constexpr int kMaxLines = 5;
    static constexpr int kLineChars = 82;

    struct ServerMsgRmlModel {
        float panel_x = 0.0f;
        float panel_y = 0.0f;
        float text_px = 0.0f;
        float side_height = 0.0f;
        std::vector<std::string> lines;
    };

    CServerMsgWin();
    ~CServerMsgWin() override;

    /// Position 0, 0, height value 1, no lines; loads the document and
    /// registers under id 112, hidden.
    bool Create(CManager* manager);
    /// Hides the window and its document and leaves the manager; the lines stay.
    void Release();
    /// Unloads the document and forgets the data model (before the UI
    /// library goes).
    void UnloadDocuments();

    void SetPosition(int x, int y);
    [[nodiscard]] int X() const { return m_PosX; }
    [[nodiscard]] int Y() const { return m_PosY; }
    /// Stores the height value clamped to 1..25; returns the previous one.
    int SetLine(int value);
    /// Adds a line (cut to 82 characters, the oldest of six dropped) and
    /// shows the window; a null text adds an empty line.
    void AddMsg(const wchar_t* text);
    /// Forgets every line (tests and the next scene).
    void Clear();
    /// The kept lines, oldest first.
    [[nodiscard]] std::vector<std::wstring> Lines() const;
    [[nodiscard]] int LineValue() const { return m_Line; }

    void Show(bool show) override { CObject::Show(show); }
    void Render() override {}
    bool Update() override;
    bool UpdateMouseEvent() override { return true; }
    bool UpdateKeyEvent() override { return true; }
    [[nodiscard]] float GetLayerDepth() override { return 10.0f; }

    [[nodiscard]] const ServerMsgRmlModel& Model() const;
    [[nodiscard]] Rml::ElementDocument* Document() const;

private:
    struct View;
    static void BindRmlModel(Rml::DataModelConstructor& constructor, ServerMsgRmlModel& model);
    void SyncRmlModel();

    std::unique_ptr<View> m_view;
    int m_PosX = 0;
    int m_PosY = 0;
    int m_Line = 1;
    std::array<std::array<wchar_t, kLineChars + 1>, kMaxLines> m_Messages{};
    int m_MessageCount = 0;
    std::vector<std::string> m_scratch;
};

}  // namespace vaar::ui::window

extern vaar::ui::window::CServerMsgWin g_ServerMsgWin;
