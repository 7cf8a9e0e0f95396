#pragma once
// The loading screen: a 2:1 picture of two images side by side with a bar
// that fills across its cavity, shown behind the start-up load, the launcher
// and the data download. Its three images ("browser/Loading/...OZJ") come in
// through a LoginBackdropLoad; the login scene releases them once it runs,
// after which the screen is gone for good.
//
// Per frame: SettleLoadingScreen, then DrawLoadingScreenFrame with a fraction
// passed through a MonotonicFraction. Main thread only.

#include "Scenes/Backdrop/LoadingScreenLayout.h"

namespace vaar::scenes {

/// One step of the images' load: 0 loading, 1 up, 2 given up; 0 once released.
int PollLoadingScreen();
/// True once released or once the load left phase 0.
[[nodiscard]] bool LoadingScreenSettled();
/// Polls until settled, at most 1024 polls in one call.
void SettleLoadingScreen();
/// Up, not released, and every slot still holds its image.
[[nodiscard]] bool LoadingScreenReady();
/// One whole frame: the cleared screen, the backdrop and the bar filled to
/// the fraction; a black frame while the images are not up.
void DrawLoadingScreenFrame(float fraction);
/// Frees the images (only slots that still hold them) and ends the screen.
void ReleaseLoadingScreen();

}  // namespace vaar::scenes
