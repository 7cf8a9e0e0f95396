// The step list of a world load and the whole-world load of the scenes.

#include <algorithm>
#include <memory>

#include "World/MapManager/MapManager.h"

namespace {

constexpr int kObjectModelSlots = 160;
constexpr int kObjectSliceSize = 16;

}  // namespace

CMapManager::WorldLoad::WorldLoad()
    : Started(std::chrono::steady_clock::now())
{
}

CMapManager::WorldLoad::~WorldLoad() = default;

std::vector<CMapManager::Step> CMapManager::LoadWorldSteps(int world)
{
    auto load = std::make_shared<WorldLoad>();
    std::vector<Step> steps;
    steps.reserve(17);
    steps.emplace_back([this, load, world] { LoadWorldClear(*load, world); });
    steps.emplace_back([this] { LoadMapModels(); });
    for (int first = 0; first < kObjectModelSlots; first += kObjectSliceSize) {
        const int end = std::min(first + kObjectSliceSize, kObjectModelSlots);
        steps.emplace_back([this, first, end] { LoadWorldObjects(first, end); });
    }
    steps.emplace_back([] {});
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

void CMapManager::LoadWorldClear(WorldLoad& load, int world)
{
    SetServerMap(world);
    load.World = WorldActive;
}

void CMapManager::LoadMapModels() {}

void CMapManager::LoadWorldObjects(int, int) {}

void CMapManager::LoadWorldTerrainFiles(WorldLoad&) {}

void CMapManager::LoadWorldTerrain(WorldLoad&) {}

void CMapManager::LoadWorldTextures(WorldLoad&) {}

void CMapManager::LoadWorldFinish(WorldLoad&) {}

void CMapManager::DeleteObjects() {}
