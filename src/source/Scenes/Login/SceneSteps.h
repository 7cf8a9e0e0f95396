#pragma once
// The build steps of the login and character scenes, as tables: each step's
// number, whether it reads game data (worth an asset census) and its name.
// The scenes run their steps in table order; the asset tooling censuses
// them one by one.

#include <cstdint>
#include <span>
#include <string_view>

namespace vaar::loading {

/// The login scene's steps.
enum class LoginSceneStep : std::int32_t {
    LoginWorld = 0,
    LoginBitmaps = 1,
    LoginWindows = 2,
    ConnectionAndCamera = 3,
    LoginBackdrop = 4,
};

/// The character scene's steps.
enum class CharacterSceneStep : std::int32_t {
    CharacterWorld = 0,
    CharacterSceneData = 1,
    WindowsAndInput = 2,
};

struct SceneStepInfo {
    std::int32_t step = 0;
    bool loadsAssets = false;
    std::string_view name;
};

/// Steps 0, 1, 2, 3: the 3D login world behind the windows.
[[nodiscard]] std::span<const SceneStepInfo> LoginSceneSteps();
/// Steps 4, 1, 2, 3: the backdrop picture instead of the login world.
[[nodiscard]] std::span<const SceneStepInfo> BrowserLoginSceneSteps();
/// The browser list when `browserLayout` is set, else the world list.
[[nodiscard]] std::span<const SceneStepInfo> LoginSceneStepsFor(bool browserLayout);
/// Steps 0, 1, 2.
[[nodiscard]] std::span<const SceneStepInfo> CharacterSceneSteps();

}  // namespace vaar::loading
