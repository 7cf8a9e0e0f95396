#include "Client/WorldStartup.h"

#include "Core/Shell/Client.h"
#include "Core/Shell/FrameSteps.h"
#include "Core/Shell/TeardownStack.h"
#include "Data/SceneData/SceneData.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/WorldObjects/WorldObjectHooks.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Models/DrawLook.h"
#include "Render/Renderer/BitmapGpuResources.h"
#include "Render/Terrain/WaterTerrain.h"
#include "Scenes/Cameras/CameraMove.h"
#include "Scenes/SceneServices.h"
#include "World/Loading/WorldLoadServices.h"
#include "World/MapLoad/MapLoad.h"
#include "World/MapObjectSounds/MapObjectSounds.h"
#include "World/MapProcess/MapProcess.h"

namespace vaar::client {
namespace {

bool CreateMapProcess(Core::TeardownStack& teardown)
{
    g_MapProcess = MapProcess::Make();
    auto& hooks = Engine::Object::WorldObjects::Hooks();
    hooks.createOthers = [](OBJECT& object) { return g_MapProcess && g_MapProcess->CreateObject(&object); };
    hooks.move = [](OBJECT& object) { return g_MapProcess && g_MapProcess->MoveObject(&object); };
    hooks.objectDrawn = [](const OBJECT& object) { World::MapObjectSounds::OnObjectDrawn(object); };
    hooks.drawnObjectsDone = [] { World::MapObjectSounds::PlayDrawnSounds(); };
    hooks.renderMesh = [](OBJECT& object, int /*mode*/) {
        if (!g_MapProcess)
            return false;
        Render::DrawLook look;
        return g_MapProcess->RenderObjectMesh(&object, look, nullptr);
    };
    // The renderer's overlay frame, drawn only once the load ran long.
    Core::FrameSteps& steps = Core::GetFrameSteps();
    // The loading overlay document stays open until the world scene's first
    // real draw closes it.
    steps.renderLoadingOverlay = [overlay = steps.renderLoadingOverlay] {
        if (!World::MapLoad::LoadingScreenDue())
            return;
        ShowLoadingSceneOverlay();
        if (overlay)
            overlay();
    };
    teardown.Push("map behaviours", [] {
        World::MapLoad::Cancel();
        auto& worldHooks = Engine::Object::WorldObjects::Hooks();
        worldHooks.createOthers = nullptr;
        worldHooks.move = nullptr;
        worldHooks.renderMesh = nullptr;
        worldHooks.objectDrawn = nullptr;
        worldHooks.drawnObjectsDone = nullptr;
        g_MapProcess.reset();
        DeleteWaterTerrain();
    });
    return true;
}

}  // namespace

void InstallWorld()
{
    Core::AddStartupStep(Core::StartupStage::Systems, "map behaviours", &CreateMapProcess);
    Core::FrameSteps& steps = Core::GetFrameSteps();
    steps.pumpMapLoad = [] { World::MapLoad::Pump([] { return vaar::BitmapUploadsOverStagingCap(); }); };
    // While a map change loads, no scene frame is drawn; after 150 ms a
    // frame holding only the loading overlay is.
    steps.loadingOverlayDue = [] { return World::MapLoad::Active(); };
    // The effect and animation requests that no pool takes up yet are kept
    // as records; a running client forgets them after each frame so that
    // they do not pile up.
    steps.afterSceneFrame.push_back([] {
        Render::EffectPools::ClearEffectRequests();
        Engine::Object::ClearAnimationCallLog();
    });
    World::Loading::WorldLoadServices& services = World::Loading::Services();
    services.deleteNpcs = &DeleteNpcs;
    services.deleteMonsters = &DeleteMonsters;
    services.loadCameraWalkScript = [](const std::wstring& path) {
        (void)CCameraMove::GetInstancePtr()->LoadCameraWalkScript(path);
    };
}

}  // namespace vaar::client
