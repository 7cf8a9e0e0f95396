// The step list of a world load, the whole-world load of the scenes, and the
// first and last steps that open and close the load's texture batch.

#include <algorithm>
#include <memory>

#include <SDL3/SDL_timer.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Textures/GlobalBitmap.h"
#include "World/Loading/WorldLoadServices.h"
#include "World/MapManager/MapManager.h"
#include "World/MapObjectSounds/MapObjectSounds.h"

namespace {

constexpr int kObjectModelSlots = 160;
constexpr int kObjectSliceSize = 16;
constexpr int kWorldLoadSteps = 17;
// The files-folder numbers of the login and character scenes' worlds, whose
// loads leave the mini map alone.
constexpr int kLoginSceneFolder = 74;
constexpr int kCharacterSceneFolder = 75;

void CloseBatch(CMapManager::WorldLoad& load)
{
    if (load.BatchOpen) {
        Bitmaps.EndLoadBatch();
        load.BatchOpen = false;
    }
}

}  // namespace

CMapManager::WorldLoad::WorldLoad()
    : Started(std::chrono::steady_clock::now())
{
}

CMapManager::WorldLoad::~WorldLoad()
{
    // A load dropped before its finish step still holds its batch.
    CloseBatch(*this);
}

std::vector<CMapManager::Step> CMapManager::LoadWorldSteps(int world)
{
    auto load = std::make_shared<WorldLoad>();
    std::vector<Step> steps;
    steps.reserve(kWorldLoadSteps);
    steps.emplace_back([this, load, world] { LoadWorldClear(*load, world); });
    steps.emplace_back([this] { LoadMapModels(); });
    for (int first = 0; first < kObjectModelSlots; first += kObjectSliceSize) {
        const int end = std::min(first + kObjectSliceSize, kObjectModelSlots);
        steps.emplace_back([this, first, end] { LoadWorldObjects(first, end); });
    }
    steps.emplace_back([this] { World::MapObjectSounds::LoadForMap(GetServerMap(), GetServerStage()); });
    steps.emplace_back([this, load] { LoadWorldTerrainFiles(*load); });
    steps.emplace_back([this, load] { LoadWorldTerrain(*load); });
    steps.emplace_back([this, load] { LoadWorldTextures(*load); });
    steps.emplace_back([this, load] { LoadWorldFinish(*load); });
    return steps;
}

void CMapManager::LoadWorld(int world)
{
    for (const Step& step : LoadWorldSteps(world))
        step();
}

void CMapManager::Load()
{
    LoadMapModels();
    LoadWorldObjects(0, kObjectModelSlots);
}

void CMapManager::LoadWorldFinish(WorldLoad& load)
{
    if (load.Failed) {
        CloseBatch(load);
        return;
    }
    if (load.FilesFolder != kLoginSceneFolder && load.FilesFolder != kCharacterSceneFolder) {
        const auto& services = World::Loading::Services();
        if (services.miniMapExists && services.miniMapExists() && services.reloadMiniMap)
            services.reloadMiniMap(load.FolderName);
    }
    CloseBatch(load);
    Bitmaps.LogTextureFilteringSummary("world loaded");
    const double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - load.Started).count();
    SPDLOG_LOGGER_INFO(vaar::log::Get("render"), "World {} loaded in {:.0f} ms, {} ms after start", load.FilesFolder,
                       elapsed, SDL_GetTicks());
}
