#pragma once
// The window system as the scene frame calls it, in least form: the
// per-frame key scan, the scene UI coordinator of the login and character
// scenes, and the creation of the in-game windows. No window exists yet, so
// the calls only keep their bookkeeping; the window classes join here later.
//
// Main thread only.

namespace vaar::ui::window {

/// The windows' key sampling.
class CNewKeyInput {
public:
    static CNewKeyInput& GetInstance();
    /// Samples every key once per frame.
    void ScanAsyncKeyState();
};

/// The window system.
class CSystem {
public:
    static CSystem& GetInstance();
    /// Creates every in-game window through the main-scene stages, in order;
    /// false at the first stage that fails.
    bool LoadMainSceneInterface();
    /// How often the in-game windows were created since start.
    [[nodiscard]] int MainSceneInterfaceLoads() const { return m_mainSceneLoads; }

private:
    int m_mainSceneLoads = 0;
};

}  // namespace vaar::ui::window

/// The windows of the login and character scenes.
class CSceneUICoordinator {
public:
    static CSceneUICoordinator& Instance();
    /// Per-frame update with the elapsed milliseconds.
    void Update(double elapsedMs);
    /// Draws the scene's windows.
    void Render();
};
