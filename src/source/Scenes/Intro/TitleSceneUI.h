#pragma once
// The title shown while the start-up data loads, in least form: the title
// interface is created and released with the intro and asked to draw the
// load's progress each frame, but draws nothing yet; the loading screen
// joins here later. The background theme is chosen once per run.
//
// Main thread only.

#include <cstdint>

namespace TitleSceneUI {

/// Releases an earlier title interface, then creates it.
void CreateSceneUI();
/// Releases the title interface (nothing when there is none).
void ReleaseSceneUI();
/// One title frame with the load's progress: `done` of `total` steps.
void DrawSceneUI(unsigned done, unsigned total);
/// DrawSceneUI; the device context is not used.
void RenderSceneUI(void* deviceContext, unsigned done, unsigned total);

}  // namespace TitleSceneUI

namespace vaar::scenes {

enum class TitleBackgroundTheme : std::uint8_t {
    Classic = 0,
    Epoch5 = 1,
};

/// The run's title background: Epoch5 when a draw of the legacy random
/// stream modulo 100 is above 70, else Classic; decided on first use.
[[nodiscard]] TitleBackgroundTheme ChosenTitleBackgroundTheme();

}  // namespace vaar::scenes
