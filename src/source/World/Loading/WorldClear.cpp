// The release of the previous world and the clear step that starts a load.

#include "Core/Shell/SceneState.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/GroundItems.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"
#include "GameLogic/Direction.h"
#include "Render/Effects/Pools/Particles.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Render/Textures/ZzzTexture.h"
#include "World/Events/EventMaps.h"
#include "World/Loading/WorldLoadServices.h"
#include "World/MapManager/MapManager.h"

namespace {

constexpr int kObjectModelSlots = 160;
// The per-world textures: terrain tiles, water frames, leaves and rain.
constexpr std::uint32_t kFirstWorldTexture = 30256;
constexpr std::uint32_t kLastWorldTexture = 30354;
constexpr int kCharacterSelectionScene = 4;

void Call(const std::function<void()>& service)
{
    if (service)
        service();
}

}  // namespace

void CMapManager::DeleteObjects()
{
    if (Models != nullptr) {
        for (int slot = 0; slot < kObjectModelSlots; ++slot)
            Models[slot].Release();
    }
    // Every object of every block, and the operable places with them.
    DeleteAllObjects();
    for (std::uint32_t slot = kFirstWorldTexture; slot <= kLastWorldTexture; ++slot)
        DeleteBitmap(slot, false);
    Render::EffectPools::ClearParticles();
}

void CMapManager::LoadWorldClear(WorldLoad& load, int world)
{
    if (load.BatchOpen)
        Bitmaps.EndLoadBatch();
    Bitmaps.BeginLoadBatch(0);
    load.BatchOpen = true;

    SetServerMap(world);
    load.World = WorldActive;

    const auto& services = World::Loading::Services();
    DeleteObjects();
    Call(services.deleteNpcs);
    Call(services.deleteMonsters);
    if (SceneFlag != kCharacterSelectionScene) {
        ClearItems();
        ClearCharacters(Hero != nullptr ? Hero->Key : -1);
    }
    Call(services.removeShopTitlesExceptHero);

    g_Direction.Init();
    g_Direction.HeroFallingDownInit();
    g_Direction.DeleteMonster();
    M39Revuzuz3rd::Revuzuz3rdInit();
    g_Direction.RevuzuzState = 0;
    g_Direction.RevuzuzRezoState = 0;
    g_Direction.RevuzuzDedevovizState = 0;
}
