#pragma once
// The title shown while the start-up data loads: each intro frame draws the
// loading screen with a progress bar that never moves back; the title sprite
// set is created and released with the intro; the title's mark-up view and
// the lists of title pictures and fonts per background theme and interface
// font live here too. The background theme is chosen once per run.
//
// Main thread only.

#include <cstdint>
#include <span>
#include <string_view>

class CSprite;

namespace TitleSceneUI {

inline constexpr int kTitleSprites = 13;

/// Releases an earlier title interface, then creates the sprite set.
void CreateSceneUI();
/// Destroys the sprite set (when present) and releases the title view's
/// documents.
void ReleaseSceneUI();
/// One title frame with the load's progress: `done` of `total` steps.
void DrawSceneUI(unsigned done, unsigned total);
/// DrawSceneUI; the device context is not used.
void RenderSceneUI(void* deviceContext, unsigned done, unsigned total);

/// The sprite set: 13 slots, slots 2 and 4 empty; empty while there is none.
[[nodiscard]] std::span<CSprite> TitleSprites();
/// The fraction the bar shows now.
[[nodiscard]] float TitleBarFraction();
/// Puts the bar back to empty (tests).
void ResetTitleBarForTests();

}  // namespace TitleSceneUI

namespace UI::RmlBridge {
template <typename Model>
class ThemedView;
}

namespace vaar::scenes {

enum class TitleBackgroundTheme : std::uint8_t {
    Classic = 0,
    Epoch5 = 1,
};

/// The run's title background: Epoch5 when a draw of the legacy random
/// stream modulo 100 is above 70, else Classic; decided on first use.
[[nodiscard]] TitleBackgroundTheme ChosenTitleBackgroundTheme();

/// The ten pictures and fonts every title uses.
[[nodiscard]] std::span<const std::string_view> TitleSceneCommonAssets();
/// The six background pictures of a theme.
[[nodiscard]] std::span<const std::string_view> TitleSceneBackgroundAssets(TitleBackgroundTheme theme);
/// The common assets, then the theme's backgrounds; built once per theme.
[[nodiscard]] std::span<const std::string_view> TitleSceneAssetSet(TitleBackgroundTheme theme);
/// The four font files of an interface font (compared exactly); DejaVu for
/// any font not listed.
[[nodiscard]] std::span<const std::string_view> TitleSceneFontAssets(std::string_view fontName);

/// The title's mark-up view ("Data/Interface/RmlUi/title_scene.rml"), made
/// on first use and kept to the end of the run.
[[nodiscard]] UI::RmlBridge::ThemedView<void>& TitleSceneView();

}  // namespace vaar::scenes
