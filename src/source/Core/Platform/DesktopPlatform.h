#pragma once
// What the desktop platform answers where other platforms (a browser, a
// phone) differ: fixed values and calls that have nothing to do here. What
// the renderer asks of the platform is answered in
// Render/Renderer/TargetPlatform.h.

#include <array>
#include <vector>

namespace Core::Platform {

/// Left, top, right and bottom insets of the window's safe area in window
/// pixels; all 0 without a game window or when the system gives none.
using Insets = std::array<float, 4>;
Insets WindowSafeAreaInsets();

/// Display cutouts as (left, top, right, bottom) rectangles: none here.
const std::vector<Insets>& WindowCutoutRects();

int BrowserAudioPeriodFrames();
bool BrowserFullscreenToggleAvailable();
bool BrowserIsFullscreen();
void ToggleBrowserFullscreen();

/// Frame-rate hints to the system have no effect on the desktop.
void HintScreenFrameRate(int framesPerSecond);

/// The middle frame-rate cap the options offer.
int ScreenMiddleFrameRateCap();

}  // namespace Core::Platform
