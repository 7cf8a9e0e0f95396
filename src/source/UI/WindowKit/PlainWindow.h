#pragma once
// The plain window: a window that registers under its fixed interface id,
// keeps the base's shown flag and records the opening and closing hooks
// that the window system runs on it, but draws nothing and takes no input.
// Windows whose content is not built yet derive from it, so that the
// creation stages, the show and hide rules and the teardown work on every
// interface id while each window's own behaviour arrives later.
//
// Lifetime: the window leaves the manager it registered with when it is
// destroyed (the base's destructor) or unregistered; a lifecycle observer,
// when set, hears of every registration, release and destruction, and a
// registration gate can refuse a window's registration (both for
// diagnostics and tests). Main thread only.

#include <functional>

#include "UI/WindowCore/WindowObject.h"

namespace vaar::ui::window {

/// What happened to a plain window, as the lifecycle observer hears it.
enum class WindowLifecycle : unsigned char {
    Registered,  ///< registered with a manager under its id
    Released,    ///< its Release (or the scene's release) ran
    Destroyed,   ///< its destructor ran
};

class CPlainWindow : public CObject {
public:
    using LifecycleObserver = std::function<void(unsigned id, WindowLifecycle event)>;
    /// Answers whether a window of that id may register now.
    using RegistrationGate = std::function<bool(unsigned id)>;

    ~CPlainWindow() override;

    void Render() override {}
    bool UpdateMouseEvent() override { return true; }
    bool UpdateKeyEvent() override { return true; }
    [[nodiscard]] float GetLayerDepth() override { return m_layerDepth; }

    /// The interface id the window registers under.
    [[nodiscard]] unsigned InterfaceId() const { return m_id; }
    /// True while a manager holds the window.
    [[nodiscard]] bool IsRegistered() const { return OwningManager() != nullptr; }

    /// How often the window's opening and closing hooks ran.
    [[nodiscard]] int Openings() const { return m_openings; }
    [[nodiscard]] int Closings() const { return m_closings; }
    /// Makes the window's refusable closing hook answer false (the window
    /// stays open) until called with false.
    void RefuseClosing(bool refuse) { m_refuseClosing = refuse; }

    /// Replaces the process-wide lifecycle observer; an empty one stops it.
    static void SetLifecycleObserver(LifecycleObserver observer);
    /// Replaces the process-wide registration gate (diagnostics and tests
    /// make a window's Create fail with it); an empty one lets every window
    /// register.
    static void SetRegistrationGate(RegistrationGate gate);

protected:
    /// `startsShown`: whether the window stays shown when it registers
    /// (HUD parts); the others are hidden until the window system shows them.
    CPlainWindow(unsigned id, bool startsShown, float layerDepth = 1.0f);

    /// Registers with `manager` under the window's id; false without one or
    /// when the registration gate refuses the id.
    bool Register(CManager* manager);
    /// Leaves the manager the window is registered with; nothing when none.
    void Unregister();
    /// Tells the observer that the window was released.
    void NoteReleased() const;

    void NoteOpening() { ++m_openings; }
    void NoteClosing() const { ++m_closings; }
    /// Counts a closing; false when the window refuses to close.
    bool NoteRefusableClosing()
    {
        ++m_closings;
        return !m_refuseClosing;
    }

private:
    unsigned m_id;
    bool m_startsShown;
    float m_layerDepth;
    int m_openings = 0;
    mutable int m_closings = 0;
    bool m_refuseClosing = false;
};

}  // namespace vaar::ui::window
