#pragma once
// The game's own mouse cursor, drawn on top of every frame by the UI stage
// after the windows: the image follows what lies under the mouse (a ground
// item, an NPC, a usable world object, an attackable character), the open
// windows (the command window, the repair modes) and the left button. Images
// are texture slots drawn 24 x 24 legacy units at the mouse. Main thread.

#include <cstdint>
#include <functional>

/// The game cursor is wanted (the client hides it over its own UI).
extern bool g_bRenderGameCursor;

/// Draws the cursor for this frame.
void RenderCursor();

namespace GameLogic::HeroControl {

/// What decides the cursor, gathered once per frame.
struct CursorInputs {
    bool keypadOrError = false;     // the key pad is up or an error message is shown
    int selectedItem = -1;
    int selectedNpc = -1;
    int selectedOperate = -1;
    int operateType = 0;            // model type of the selected world object
    int selectedCharacter = -1;
    int world = 0;
    bool revuzuzSecondStage = false;
    bool siegeMap = false;          // a Vedore Diduva map
    bool safeZone = false;
    bool attackAllowed = false;     // CheckAttack for the selected character
    bool overWindow = false;
    bool commandWindowShown = false;
    int commandCursor = 0;
    bool repairMode = false;        // inventory repair mode 1, or the shop's repair state
    int repairEnable = 0;
    bool leftHeld = false;
    bool dontMove = false;
    float worldTime = 0.0f;
    int mouseX = 0;
    int mouseY = 0;
};

/// One cursor draw: nothing, an upright image or one turned 45 degrees.
struct CursorDraw {
    bool draw = false;
    int texture = 0;
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    float uWidth = 1.0f;
    float vHeight = 1.0f;
    bool rotated = false;
};

inline constexpr float kCursorSize = 24.0f;

[[nodiscard]] CursorDraw ChooseCursor(const CursorInputs& in);

/// Fills the window-held fields of the inputs (key pad, error message,
/// command window, repair modes, map stages); installed by the client.
using CursorWindowState = std::function<void(CursorInputs&)>;
void SetCursorWindowState(CursorWindowState state);

}  // namespace GameLogic::HeroControl
