#include "Scenes/Login/SceneSteps.h"

#include <array>

namespace vaar::loading {
namespace {

constexpr std::array<SceneStepInfo, 4> kLoginSteps{{
    {0, true, "login world"},
    {1, true, "login bitmaps"},
    {2, true, "login windows"},
    {3, false, "connection and camera"},
}};

constexpr std::array<SceneStepInfo, 4> kBrowserLoginSteps{{
    {4, true, "login backdrop"},
    {1, true, "login bitmaps"},
    {2, true, "login windows"},
    {3, false, "connection and camera"},
}};

constexpr std::array<SceneStepInfo, 3> kCharacterSteps{{
    {0, true, "character world"},
    {1, true, "character scene data"},
    {2, false, "windows and input"},
}};

}  // namespace

std::span<const SceneStepInfo> LoginSceneSteps()
{
    return kLoginSteps;
}

std::span<const SceneStepInfo> BrowserLoginSceneSteps()
{
    return kBrowserLoginSteps;
}

std::span<const SceneStepInfo> LoginSceneStepsFor(bool browserLayout)
{
    return browserLayout ? BrowserLoginSceneSteps() : LoginSceneSteps();
}

std::span<const SceneStepInfo> CharacterSceneSteps()
{
    return kCharacterSteps;
}

}  // namespace vaar::loading
