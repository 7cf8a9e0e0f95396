#pragma once
// The legacy mouse globals.
//
// Written by the event routing from the events the UI leaves to the game;
// read and consumed by the legacy windows and the game logic. Main thread
// only. A window that takes a click clears that button's three flags; a
// consumer of the wheel sets MouseWheel to 0.

/// Cursor in the legacy 640 x 480 screen space.
extern int MouseX;
extern int MouseY;

/// Held; went down this frame (set on a press after being up, cleared by the
/// scene at the end of the frame); released this frame.
extern bool MouseLButton;
extern bool MouseLButtonPush;
extern bool MouseLButtonPop;
extern bool MouseRButton;
extern bool MouseRButtonPush;
extern bool MouseRButtonPop;
extern bool MouseMButton;
extern bool MouseMButtonPush;

/// 1 while the right button is held down after a press the game took.
extern int MouseRButtonPress;

/// Whole wheel steps this frame; positive turns away from the player.
extern int MouseWheel;

/// A legacy window is under the cursor this frame.
extern bool MouseOnWindow;

/// The hero control's mouse-repeat counters.
extern int MouseUpdateTime;
extern int MouseUpdateTimeMax;

/// Cursor in window pixels, updated on every mouse motion.
extern float g_fWindowMouseX;
extern float g_fWindowMouseY;
