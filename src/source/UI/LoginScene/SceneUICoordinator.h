#pragma once
// The scene UI coordinator: the windows of the login and character scenes.
// It owns their window manager, builds and releases the set each scene
// needs, lays the windows out for the window size, routes the Escape key to
// the system menu and runs the manager's passes while one of those scenes
// is current. The main scene's windows belong to the window system instead;
// the coordinator only releases its own when the main scene starts.
//
// Who calls: the login and character scenes' loading steps build their
// scenes here, the main scene's start calls CreateMainScene, the scene
// frame calls Update and Render, the shell's resize calls
// RepositionSceneUI. Main thread only.

#include <cstdint>

#include "UI/WindowCore/WindowManager.h"

class CSceneUICoordinator {
public:
    /// Scene states: none, the login scene, the character scene, the main scene.
    static constexpr std::int32_t kNoScene = 0;
    static constexpr std::int32_t kLoginScene = 2;
    static constexpr std::int32_t kCharacterScene = 4;
    static constexpr std::int32_t kMainScene = 5;

    /// The one coordinator, built on first call.
    static CSceneUICoordinator& Instance();

    CSceneUICoordinator();
    /// Releases the scene windows, so that none outlives the manager.
    virtual ~CSceneUICoordinator();
    CSceneUICoordinator(const CSceneUICoordinator&) = delete;
    CSceneUICoordinator& operator=(const CSceneUICoordinator&) = delete;

    /// Clears the mouse flag and the scene state.
    void Create();
    /// Releases every scene window; scene state none.
    void Release();
    /// Builds the login scene's windows, lays them out and shows a pending message.
    void CreateLoginScene();
    /// Builds the character scene's windows and lays them out.
    void CreateCharacterScene();
    /// Releases every scene window; scene state main scene.
    void CreateMainScene();
    /// Lays the windows out for WindowWidth x WindowHeight (login or
    /// character layout by scene state; nothing in other states).
    void RepositionSceneUI();

    /// The per-frame step: mouse and key passes, Escape routing, update
    /// pass. False in state none, else the update pass's result.
    bool Update(double elapsed);
    /// The draw pass; false in state none.
    bool Render();

    /// Shows the message window unless the scene state is 0, 1, 3 or 5.
    void PopUpMsgWin(int message, const wchar_t* text = nullptr);
    /// Keeps a message for the next login scene.
    void PopUpMsgWinOnLoginScene(int message);
    /// Adds a server message line; only in the character scene.
    void AddServerMsg(const wchar_t* text);

    [[nodiscard]] std::int32_t SceneState() const { return m_sceneState; }
    /// 1 when the last mouse pass left a window holding the mouse.
    [[nodiscard]] std::int32_t MouseOnInterface() const { return m_mouseOnInterface; }
    /// True for the frame in which Escape opened or closed the system menu.
    [[nodiscard]] bool EscapeHandled() const { return m_escapeHandled; }
    [[nodiscard]] std::int32_t PendingMessage() const { return m_pendingMessage; }
    /// Puts the coordinator into a scene state without building windows (tests).
    void SetSceneStateForTests(std::int32_t state) { m_sceneState = state; }

    /// The scene windows' manager; their Create functions register with it.
    vaar::ui::window::CManager m_manager;

private:
    void ReleaseSceneWindows(bool keepBalloons);
    void LayOutLogin(int width, int height);
    void LayOutCharacter(int width, int height);

    std::int32_t m_mouseOnInterface = 0;
    std::int32_t m_sceneState = kNoScene;
    std::int32_t m_pendingMessage = -1;
    bool m_escapeHandled = false;
};
