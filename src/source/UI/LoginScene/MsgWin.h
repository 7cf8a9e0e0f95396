#pragma once
// The message box of the login and character scenes (interface id 114).
// A caller names a message by its code; the box looks the code up in its
// table (text, buttons, what showing it does) and, when the player
// answers, carries out what the code's OK or cancel stands for. The
// document "msg_win.rml" (data model "msg_win") draws it; Enter, Escape and
// the two click events reach the box through Update.
//
// Created by the scene coordinator for each login and character scene;
// other code shows messages through CSceneUICoordinator::PopUpMsgWin or the
// UI::LoginScene facade. Main thread only.

#include <array>
#include <memory>
#include <string>

#include "UI/WindowKit/PlainWindow.h"

namespace Rml {
class DataModelConstructor;
class ElementDocument;
}  // namespace Rml

namespace vaar::ui::window {

class CMsgWin : public CPlainWindow {
public:
    static constexpr int kWidth = 352;
    static constexpr int kHeight = 113;
    static constexpr int kLineRoom = 52;

    enum MSG_WIN_TYPE : int {
        MSG_WIN_NO_BUTTONS = 0,
        MSG_WIN_CANCEL_ONLY = 1,
        MSG_WIN_OK_ONLY = 2,
        MSG_WIN_BOTH = 3,
        MSG_WIN_INPUT = 4,
    };

    struct MsgWinRmlModel {
        std::string line1;
        std::string line2;
        bool line2_hidden = true;
        bool no_buttons = true;
        bool mode_cancel_only = false;
        bool mode_ok_only = false;
        bool mode_both = false;
        bool mode_input = false;
        bool own_captions = false;
        std::string ok_label;
        std::string cancel_label;
        std::string password_input;
    };

    CMsgWin();
    ~CMsgWin() override;

    /// Releases, empties the message, loads the document and registers
    /// with `manager` under id 114, hidden.
    bool Create(CManager* manager);
    /// Hides the box and leaves its manager; code, layout and text stay.
    void Release();
    void SetPosition(int x, int y);
    [[nodiscard]] int X() const { return m_x; }
    [[nodiscard]] int Y() const { return m_y; }

    /// Unloads the document and forgets the data model (before the UI
    /// library goes); the next Create loads it again.
    void UnloadDocuments();

    void Show(bool show) override;
    void Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override { return !IsVisible(); }
    bool UpdateKeyEvent() override { return true; }
    [[nodiscard]] float GetLayerDepth() override { return 50.0f; }

    /// Shows the message of `code`; `text` is read only for code 91. A code
    /// the table lacks is refused: nothing shows and the code becomes -1.
    void PopUp(int code, const wchar_t* text);
    /// Stores the layout and the text (a single line is word-wrapped).
    void SetMsg(MSG_WIN_TYPE type, std::wstring line1, std::wstring line2);
    /// The code on show; -1 while hidden.
    [[nodiscard]] int PendingMessageCode() const;
    /// Answers a shown message as OK would; false (nothing done) when hidden
    /// or for codes 26, 94, 95 and 112.
    bool DismissMessage();
    void ManageOKClick();
    void ManageCancelClick();

    /// The typed delete confirmation as wide text (empty when malformed).
    [[nodiscard]] std::wstring GetResidentPasswordInput() const;
    [[nodiscard]] int MessageCode() const { return m_MsgCode; }
    [[nodiscard]] MSG_WIN_TYPE MessageType() const { return m_MsgType; }
    [[nodiscard]] int LineCount() const { return m_LineCount; }
    [[nodiscard]] std::wstring Line(int index) const;
    [[nodiscard]] const MsgWinRmlModel& Model() const;
    [[nodiscard]] Rml::ElementDocument* Document() const;

private:
    struct View;
    static void BindRmlModel(Rml::DataModelConstructor& constructor, MsgWinRmlModel& model, CMsgWin& box);
    void SyncRmlModel();
    void ApplyInputLimit();
    void InitResidentNumInput();
    void RequestDeleteCharacter();
    /// Code 96: the selected slot's figure goes, the selection is cleared.
    void DropDeletedCharacter();

    std::unique_ptr<View> m_view;
    std::array<std::array<wchar_t, kLineRoom>, 2> m_Lines{};
    int m_LineCount = 0;
    int m_MsgCode = -1;
    MSG_WIN_TYPE m_MsgType = MSG_WIN_NO_BUTTONS;
    // The keys that were down in this frame's scan when the message popped:
    // the press that made a window pop it does not answer it as well.
    bool m_EnterAtPop = false;
    bool m_EscapeAtPop = false;
    bool m_OkClicked = false;
    bool m_CancelClicked = false;
    int m_x = 0;
    int m_y = 0;
};

}  // namespace vaar::ui::window

extern vaar::ui::window::CMsgWin g_MsgWin;
