#pragma once
// The HUD's windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include <array>
#include <cstdint>
#include "UI/Hud/BuffStrip.h"
#include "UI/Hud/FullscreenButton.h"
#include "UI/Hud/HudPortrait.h"
#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The slide ticker of scrolling notices (interface id 48).
class CSlideWindow : public CPlainWindow {
public:
    CSlideWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The main HUD frame with its menu buttons (interface id 55).
class CMainFrameWindow : public CPlainWindow {
public:
    CMainFrameWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    /// Keeps the portrait in step with the frame; the frame has no document
    /// of its own yet, so the portrait waits.
    bool Update() override;
    /// The hero's face on the frame.
    [[nodiscard]] UI::Hud::HudPortrait& Portrait() { return m_portrait; }
    /// Lights or clears a menu button: 0 in-game shop, 1 character,
    /// 2 inventory, 3 friends, 4 window menu; other indices are ignored.
    void SetBtnState(int button, bool on);
    [[nodiscard]] bool IsBtnOn(int button) const;

    /// The experience before a kill's gain and the gain, for the gain
    /// readout; the wide forms carry master experience.
    void SetPreExp(std::int64_t experience) { m_gain = {experience, m_gain.gain, false}; }
    void SetGetExp(std::int64_t gain) { m_gain = {m_gain.before, gain, false}; }
    void SetPreExp_Wide(std::int64_t experience) { m_gain = {experience, m_gain.gain, true}; }
    void SetGetExp_Wide(std::int64_t gain) { m_gain = {m_gain.before, gain, true}; }
    struct ExperienceGain {
        std::int64_t before = 0;
        std::int64_t gain = 0;
        bool master = false;
    };
    [[nodiscard]] const ExperienceGain& LastExperienceGain() const { return m_gain; }

    /// Binds belt slot 0..3 to an item type (-1 empty) and level.
    void SetItemHotKey(int slot, int type, int level);
    struct BeltKey {
        int type = -1;
        int level = 0;
    };
    [[nodiscard]] const std::array<BeltKey, 4>& BeltKeys() const { return m_belt; }
    /// Empties the skill hot keys.
    void ResetSkillHotKey() { m_skillKeys.fill(-1); }
    /// Binds skill hot key 0..9 to a skill index.
    void SetSkillHotKey(int key, int skill);
    [[nodiscard]] const std::array<int, 10>& SkillKeys() const { return m_skillKeys; }

    /// Whether the mouse is over the frame's HUD documents; the frame's
    /// pointer test sets it each frame.
    [[nodiscard]] bool IsMouseOverHud() const { return m_mouseOverHud; }
    void SetMouseOverHud(bool over) { m_mouseOverHud = over; }

private:
    UI::Hud::HudPortrait m_portrait;
    bool m_mouseOverHud = false;
    std::array<bool, 5> m_buttons{};
    ExperienceGain m_gain;
    std::array<BeltKey, 4> m_belt{};
    std::array<int, 10> m_skillKeys{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

/// The hunting helper bar (interface id 49).
class CVaarHelperBar : public CPlainWindow {
public:
    CVaarHelperBar();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

}  // namespace vaar::ui::window
