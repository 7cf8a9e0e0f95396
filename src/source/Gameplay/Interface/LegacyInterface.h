#pragma once
// What remains of the legacy interface around the hero: the world scene's
// per-frame interface step (MoveInterface), the overlays drawn after the
// world (RenderInterface: party health bars, then the map-owned overlays),
// the framed bar and tooltip line other code draws, the battle-soccer goal
// celebration, the direction byte of area skills and a few debug routines.
//
// The parts owned by other subsystems (the scripted directions, the castle
// siege skill switch and build times, the macro keys, the map name banner,
// the Revuzuz stage 3 panel, the legacy window manager) are reached through
// LegacyInterfaceServices; an unset entry is skipped. Drawing is in the
// legacy 640 x 480 space between BeginBitmap and EndBitmap. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

struct CHARACTER;

/// The neighbours of the legacy interface; unset entries do nothing and
/// answer false.
struct LegacyInterfaceServices {
    /// A scripted direction runs: the interface step does nothing.
    std::function<bool()> isDirection;
    /// The hot-key slot of the siege skill while the hero may use it now
    /// (siege running, siege skills allowed, a siege side of 6, 7, 8 or 12,
    /// a guild status, enough siege kills); none otherwise.
    std::function<std::optional<int>()> siegeSkillSlot;
    /// The hero's current skill slot.
    std::function<int*()> heroSkillSlot;
    /// The macro keys (Alt with 1 to 9 and 0).
    std::function<void()> macroKeys;
    /// Whether the interface takes input now.
    std::function<bool()> inputEnabled;
    /// The map-owned overlays, in drawing order after the party bars.
    std::function<void()> renderCastleBuildTimes;
    std::function<void()> renderMapName;
    std::function<void()> renderRevuzuz3rdInterface;
    /// Whether the name window records the interface overlays itself.
    std::function<bool()> nameWindowRecordsOverlays;
    /// Where a party member's health bar goes: the point 100 units above its
    /// head projected to the legacy screen; false when it is not in view.
    std::function<bool(int characterIndex, int& x, int& y)> partyMemberScreenPoint;
    /// Legacy window 19 (the GM window): whether it is open; close it.
    std::function<bool()> isGmWindowOpen;
    std::function<void()> closeGmWindow;
    /// The battle-soccer team (1 or 2) of a character, 0 none.
    std::function<int(const CHARACTER& character)> warTeamOf;
    /// A goal celebration joint around a character.
    std::function<void(CHARACTER& character, const float position[3])> createGoalJoint;
};

[[nodiscard]] LegacyInterfaceServices& GetLegacyInterfaceServices();

/// The legacy chat input type (0 the classic input box) and whispering.
extern int g_iChatInputType;
extern bool WhisperEnable;
/// 0 none, 1 or 2: the battle-soccer team that scored.
extern int g_iGoalEffect;
/// The model shown by the model browser.
extern int SelectModel;

/// The per-frame interface step of the world scene.
void MoveInterface();

/// The castle-siege skill switch: while the hero may use the siege skill
/// (`siegeSlot` set), holding Shift remembers `skillSlot` (once) and makes
/// the siege slot current; releasing Shift puts the remembered slot back and
/// forgets it. Nothing without a siege slot.
void SiegeSkillSwitch(bool shiftHeld, std::optional<int> siegeSlot, int& skillSlot);
/// Forgets a remembered slot: for tests.
void ResetSiegeSkillSwitch();
/// The overlays after the world; the argument is not read.
void RenderInterface(bool);
/// The health bars of party members in view.
void RenderPartyHP();

/// One colour quad of the legacy 2D layer: rectangle and 0xAARRGGBB colour.
struct InterfaceQuad {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::uint32_t color = 0;
};

/// The four quads of RenderBar in order: shadow, frame, track, fill.
[[nodiscard]] std::array<InterfaceQuad, 4> BarQuads(float x, float y, float width, float height, float fill,
                                                    bool red, bool keepOnScreen);
/// A framed bar: shadow, then with alpha blending frame, track and fill.
void RenderBar(float x, float y, float width, float height, float fill, bool red = true, bool keepOnScreen = true);

/// A party member's bar as drawn at a screen point: shadow, frame, track
/// and one cell per tenth (at most ten), and whether the mouse hovers it.
struct PartyBar {
    std::array<InterfaceQuad, 13> quads{};
    int quadCount = 0;
    bool hovered = false;
    int textX = 0;
    int textY = 0;
    wchar_t text[16] = {};  ///< the hover text, "HP : 100%" at ten tenths
};
[[nodiscard]] PartyBar PartyBarAt(int screenX, int screenY, int tenths, int mouseX, int mouseY);

/// A framed tooltip line at (x, y) in white; the blend mode is kept.
void RenderTipText(int x, int y, const wchar_t* text);

/// The text input line `line` as drawn: asterisks for hidden characters
/// (mode 1 all, mode 2 from the eighth on); empty for a line out of range.
[[nodiscard]] std::wstring DisplayedInputText(int line);
/// The caret of the edited line: the composition text, "_" without one,
/// "**" for a hidden line.
[[nodiscard]] std::wstring InputCaretText(int line);
/// Draws input line `line` at (x, y), clipped to InputTextWidth, in the
/// classic chat input only; for the edited line places the input method's
/// composition window at the text's end and draws the caret on every other
/// call. The last argument is not read.
void RenderInputText(int x, int y, int line, int);

/// The debug window step: game font, white on black, and once a second the
/// packet counter back to 0.
void RenderDebugWindow();
/// Up to ten debug byte lines (the packet view's ring, PacketDebugRing.h)
/// as hex pairs, 16 units apart, one line every 12 units from `y`.
void RenderDebugText(int y);
/// The x of byte `index` in a debug line: a line whose first byte is not
/// 0xC2 and whose third byte is 0 starts its bytes from the third at 64.
[[nodiscard]] int DebugByteX(const std::uint8_t* line, int index);

/// The debug window's packet counter and its last reset (tick milliseconds).
extern std::uint32_t OldTime;
extern std::uint32_t TotalPacketSize;

/// Celebrates a goal: every character is offered to MoveBattleSoccerEffect,
/// then g_iGoalEffect becomes 0.
void MoveBattleSoccerGoalEffect();
/// 36 joints around a live character of the scoring team.
void MoveBattleSoccerEffect(CHARACTER* character);

/// The direction byte of area skills: two offsets as nibbles (dx high).
[[nodiscard]] std::uint8_t GetDestValue(int x1, int y1, int x2, int y2);

/// Closes legacy window 19 when it is open.
void CloseNPCGMWindow();

/// Steps SelectModel to the previous or next model in use (its first count
/// above 0), looking at most 19 models away; unchanged when none is found.
/// `inUse` answers per model number; out-of-range numbers are not in use.
void BackSelectModel(std::span<const bool> inUse);
void ForwardSelectModel(std::span<const bool> inUse);
