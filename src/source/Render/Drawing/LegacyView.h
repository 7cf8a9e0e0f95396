#pragma once
// The legacy drawing layer's view state: the origin of the current 3D
// drawing window, the mouse ray, the fog the 3D set-up hands the renderer,
// the conversion of legacy UI units (the virtual 640 x 480 screen of the
// active UI transform) to window pixels, and the vertical-sync switches.
//
// The window size (WindowWidth, OpenglWindowWidth ...) is the shell's
// (Core/Shell/WindowState.h); the UI transform's globals are the UI
// scaling's (UI/Scaling/Transform.h). Main thread only.

#include <cstdint>

#include "UI/Scaling/Transform.h"

namespace vaar::graphics {
struct GraphicsSettings;
}

/// Origin of the current 3D drawing window in window pixels.
extern std::int32_t OpenglWindowX;
extern std::int32_t OpenglWindowY;
/// The world-space mouse ray: origin (the eye) and far end, written by the
/// camera's screen-to-world ray and read by picking.
extern float MousePosition[3];
extern float MouseTarget[3];
/// The legacy fog switch (the scenes set it), and the fog colour and
/// density the 3D set-up hands the renderer.
extern bool FogEnable;
extern float FogColor[4];
extern float FogDensity;

/// Sizes: v times the active rate. Positions: v times the rate plus the
/// offset. Float window pixels, origin top-left, y down.
[[nodiscard]] float ConvertX(float v);
[[nodiscard]] float ConvertY(float v);
[[nodiscard]] float ConvertPositionX(float v);
[[nodiscard]] float ConvertPositionY(float v);

/// The graphics settings the world draws with: the current ones in the
/// world scene, a preset with every switch on elsewhere.
[[nodiscard]] const vaar::graphics::GraphicsSettings& WorldGraphicsSettings();

/// Vertical sync: InitVSync notes that the renderer can switch it and
/// whether it may go off; EnableVSync and DisableVSync switch it and keep
/// what is in force (a switch that fails leaves it taken to be on).
void InitVSync();
void EnableVSync();
void DisableVSync();
[[nodiscard]] bool CanDisableVSync();
[[nodiscard]] bool IsVSyncAvailable();
[[nodiscard]] bool IsVSyncEnabled();

/// Kept for legacy callers; does nothing.
void OpenExploper(const wchar_t* target, const wchar_t* arguments);

namespace Render::Drawing {

/// Puts every value above back to its start, and the UI transform to the
/// 1024 x 768 screen overlay: for tests.
void ResetLegacyViewForTests();

}  // namespace Render::Drawing
