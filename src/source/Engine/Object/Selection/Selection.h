#pragma once
// Cursor picking: once per frame, before anything of the frame moves, the
// world scene and the character scene decide what lies under the mouse (a
// character, a personal-shop title, a ground item or an operable object) by
// casting the mouse ray (MousePosition to MouseTarget) through each
// candidate's oriented box. The results go into the selection globals
// (SelectedCharacter, SelectedNpc, SelectedItem, SelectedOperate, Attacking)
// that the hero control, the cursor and the drawing read for the rest of the
// frame. While looking for characters the pass also resolves the party
// members' names to character slots. Main thread only.
//
// What picking asks of the windows, options and the hero's skills comes
// through SelectionServices; empty members answer "no" (-1 for slots).

#include <cstdint>
#include <functional>

namespace Input::Selection {

/// Kind masks: a character matches when all bits of its Kind are in the mask.
inline constexpr std::uint8_t kPlayers = 1;
inline constexpr std::uint8_t kNpcs = 4;
inline constexpr std::uint8_t kMonsters = 34;

/// Party indexes before and after resolution.
inline constexpr int kPartyUnresolved = -2;
inline constexpr int kPartyIsHero = -3;

struct SelectionServices {
    /// The HUD, a window or the mark-up UI holds the mouse.
    std::function<bool()> mouseOverInterface;
    std::function<bool()> altHeld;
    std::function<bool()> autoAttack;
    std::function<bool()> itemOnCursor;
    /// The party list window's selected member, -1 none.
    std::function<int()> partyWindowSelection;
    /// The party manager resolves its members to character slots.
    std::function<void()> searchPartyMembers;
    /// Recomputes the party list window's card colours.
    std::function<void()> refreshPartyColours;
    /// Slot of the character whose shop title lies at the window mouse, -1 none.
    std::function<int(float x, float y)> shopTitleOwnerAt;
    std::function<int()> heroBaseClass;
    /// The hero's current skill reduced to its base skill through the
    /// master-skill replacements.
    std::function<int()> heroBaseSkill;
    /// The current world forbids keeping an auto-attack target (Vuzav Uduroz).
    std::function<bool()> keepsNoTarget;
    /// The castle siege runs (no operable object is picked in world 30).
    std::function<bool()> siegeRunning;
};

[[nodiscard]] SelectionServices& GetSelectionServices();
void ResetSelectionServices();

/// The per-frame entry: builds the mouse ray from g_Camera and picks.
void SelectObjects();
/// Picks with the mouse ray already in MousePosition and MouseTarget.
void SelectObjectsWithRay();
/// Nearest pickable character of `mask` under the ray, or -1.
[[nodiscard]] int SelectCharacter(std::uint8_t mask);
/// Slot whose personal-shop title is under the window mouse, or -1.
[[nodiscard]] int ShopTitleOwnerUnderCursor();
/// First ground item under the ray, or -1.
[[nodiscard]] int SelectItem();
/// First operable object under the ray, or -1.
[[nodiscard]] int SelectOperate();

/// Whether the hero's skill (base class 0 or 2) aims at allies, so that
/// players are picked before monsters.
[[nodiscard]] bool AimsAtAllies(int baseClass, int skill);

}  // namespace Input::Selection
