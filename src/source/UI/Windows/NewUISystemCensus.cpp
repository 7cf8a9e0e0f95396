#include "UI/Windows/NewUISystemCensus.h"

#include <SDL3/SDL_log.h>

#include "UI/Windows/WindowSystem.h"

namespace vaar::ui {
namespace {

using vaar::assets::AssetCensusResult;
using window::CSystem;

template <typename Work>
AssetCensusResult InCensus(Work&& work)
{
    vaar::assets::BeginAssetCensus();
    work();
    return vaar::assets::EndAssetCensus();
}

}  // namespace

AssetCensusResult CensusUiSystemCreate(CSystem& system)
{
    if (system.GetNewUIManager() != nullptr) {
        SDL_Log("ui census -- the UI system is already built; not censusing Create");
        return {};
    }
    return InCensus([&] {
        (void)system.Create();
        system.Release();
    });
}

AssetCensusResult CensusUiSystemCreateStage(CSystem& system, std::size_t stage)
{
    const bool hasManager = system.GetNewUIManager() != nullptr;
    const char* refusal = nullptr;
    if (stage >= CSystem::CreateStageCount())
        refusal = "no such stage";
    else if (stage == 0 && hasManager)
        refusal = "the UI system is already built";
    else if (stage != 0 && !hasManager)
        refusal = "the window manager is not built";
    if (refusal != nullptr) {
        SDL_Log("ui census -- not censusing Create stage %zu: %s", stage, refusal);
        return {};
    }
    return InCensus([&] {
        (void)system.CreateStage(stage);
        system.UndoCreateStage(stage);
    });
}

AssetCensusResult CensusMainSceneInterface(CSystem& system)
{
    const char* refusal = nullptr;
    if (system.GetNewUIManager() == nullptr)
        refusal = "the UI system is not built";
    else if (system.GetUI_NewMainFrameWindow() != nullptr)
        refusal = "the interface is already built";
    if (refusal != nullptr) {
        SDL_Log("ui census -- %s; not censusing LoadMainSceneInterface", refusal);
        return {};
    }
    return InCensus([&] {
        (void)system.LoadMainSceneInterface();
        system.UnloadMainSceneInterface();
    });
}

AssetCensusResult CensusMainSceneInterfaceStage(CSystem& system, std::size_t stage)
{
    const char* refusal = nullptr;
    if (system.GetNewUIManager() == nullptr)
        refusal = "the UI system is not built";
    else if (stage >= CSystem::MainSceneInterfaceStageCount())
        refusal = "no such stage";
    if (refusal != nullptr) {
        SDL_Log("ui census -- %s; not censusing interface stage %zu", refusal, stage);
        return {};
    }
    return InCensus([&] {
        (void)system.LoadMainSceneInterfaceStage(stage);
        system.UnloadMainSceneInterfaceStage(stage);
    });
}

AssetCensusResult CensusUiSystemCreate()
{
    return CensusUiSystemCreate(CSystem::GetInstance());
}

AssetCensusResult CensusUiSystemCreateStage(std::size_t stage)
{
    return CensusUiSystemCreateStage(CSystem::GetInstance(), stage);
}

AssetCensusResult CensusMainSceneInterface()
{
    return CensusMainSceneInterface(CSystem::GetInstance());
}

AssetCensusResult CensusMainSceneInterfaceStage(std::size_t stage)
{
    return CensusMainSceneInterfaceStage(CSystem::GetInstance(), stage);
}

}  // namespace vaar::ui
