#pragma once
// What the desktop platform answers where other platforms (a browser, a
// phone) differ: fixed values and calls that have nothing to do here.

#include <array>
#include <cstdint>
#include <vector>

namespace Render {

/// Nothing to add to the GPU device's creation properties on the desktop.
void AddTargetGpuDeviceProperties(std::uint32_t properties);

/// The desktop may wait for the swapchain inside a frame.
bool TargetFramesMayWait();

}  // namespace Render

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
