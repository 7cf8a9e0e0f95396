#include "Scenes/World/WorldDraw.h"

#include <optional>
#include <string>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Engine/Object/CharacterDrawing/CharacterDrawing.h"
#include "Engine/Object/ObjectEditor.h"
#include "Engine/Object/WorldObjects/AfterCharacterDraws.h"
#include "Engine/Object/WorldObjects/GroundItemDrops.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Render/Drawing/Deferred/DeferredDraws.h"
#include "Render/Drawing/Deferred/MakeLegacyCall.h"
#include "Render/Drawing/DrawCallLog.h"
#include "Render/Drawing/DrawParity.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/Primitives3D.h"
#include "Render/Drawing/RenderDebugSwitches.h"
#include "Render/Effects/Pools/Sprites.h"
#include "Render/Lighting/DynamicLights.h"
#include "Render/Models/Drawing/GroundShadows.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Terrain/TerrainDrawing.h"
#include "Render/Terrain/WaterTerrain.h"
#include "Scenes/Cameras/OpenglWindow.h"
#include "Scenes/World/SceneLighting.h"
#include "World/MapManager/MapManager.h"

namespace {

using Render::Drawing::LegacyCall;
using Render::Drawing::MakeLegacyCall;

/// Opens a no-sun-casters scope while model shadows are off, for its life.
class NoSunCasters {
public:
    NoSunCasters() : m_open(!Render::ModelDrawing::ModelShadowsEnabled())
    {
        if (m_open) {
            MakeLegacyCall(LegacyCall::BeginNoSunCasters, 0);
        }
    }
    ~NoSunCasters()
    {
        if (m_open) {
            MakeLegacyCall(LegacyCall::EndNoSunCasters, 0);
        }
    }
    NoSunCasters(const NoSunCasters&) = delete;
    NoSunCasters& operator=(const NoSunCasters&) = delete;

private:
    bool m_open;
};

/// Opens `recorder` when world draws are deferred; it stays installed until
/// flushed.
void OpenRecorderWhenDeferred(std::optional<Render::Drawing::DeferredDraws>& recorder)
{
    if (Render::Drawing::DrawsWorldLater()) {
        recorder.emplace();
    }
}

constexpr int kZivudezevizo2 = 66;

/// The world objects inside a reorderable scope, under light source 0.
void RenderWorldObjects()
{
    const FrameProfiler::Scope pass(FrameProfiler::Pass::Objects);
    const std::uint8_t source = Render::Lighting::CurrentLightSource();
    Render::Lighting::SetCurrentLightSource(0);
    MakeLegacyCall(LegacyCall::BeginReorderableDraws, 0);
    RenderObjects();
    MakeLegacyCall(LegacyCall::EndReorderableDraws, 0);
    Render::Lighting::SetCurrentLightSource(source);
}

/// The stage over the water surface of a water map.
void RenderWaterStage(std::uint8_t& drawStage, std::int32_t width, std::int32_t height)
{
    drawStage = 2;
    EndOpengl();
    BeginOpengl(0, 0, width, height);
    {
        std::optional<Render::Drawing::DeferredDraws> recorder;
        OpenRecorderWhenDeferred(recorder);
        RenderWaterTerrain();
        {
            NoSunCasters scope;
            // The stage's effects are drawn whatever the effects switch says.
            if (GetWorldPassHooks().renderEffects) {
                const FrameProfiler::Scope pass(FrameProfiler::Pass::Effects);
                GetWorldPassHooks().renderEffects(true);
            }
            BeginSprite();
            {
                const FrameProfiler::Scope pass(FrameProfiler::Pass::Sprites);
                RenderSprites(drawStage);
            }
            EndSprite();
        }
        if (recorder) {
            recorder->Flush();
        }
        EndOpengl();
        BeginOpengl(0, 0, width, height);
    }
}

}  // namespace

void RenderGameWorldPass(std::uint8_t& drawStage, std::int32_t width, std::int32_t height)
{
    const bool effectsOn = !IsEffectsDisabledDebug();
    std::optional<Render::Drawing::DeferredDraws> recorder;
    OpenRecorderWhenDeferred(recorder);
    const bool waterMap = ActiveWaterTerrain() != nullptr;
    const int world = gMapManager.WorldActive;
    // On the PK field and Zivudezevizo map 2 the objects go under the
    // terrain's draws, bracketed on their own.
    const bool objectsFirst = gMapManager.IsPKField() || world == kZivudezevizo2;
    const bool bossScene = world == 39 && GetWorldPassHooks().revuzuzBossScene && GetWorldPassHooks().revuzuzBossScene();
    if (!waterMap && world != 10 && world != -1 && !bossScene) {
        if (objectsFirst) {
            NoSunCasters scope;
            RenderWorldObjects();
        }
        const FrameProfiler::Scope pass(FrameProfiler::Pass::Terrain);
        RenderTerrain(false);
    }
    {
        NoSunCasters scope;
        if (!objectsFirst)
            RenderWorldObjects();

        {
            const FrameProfiler::Scope pass(FrameProfiler::Pass::Chars);
            MakeLegacyCall(LegacyCall::BeginCharacterDraws, 0);
            RenderCharactersClient();
            MakeLegacyCall(LegacyCall::EndCharacterDraws, 0);
        }
        if (EditFlag != 0) {
            const FrameProfiler::Scope pass(FrameProfiler::Pass::Terrain);
            RenderTerrain(true);
        }
        RenderItems();
        RenderDropBeams();
        // Fish, mounts and leaves join here.
        if (!gMapManager.InVuzavUduroz())
            Scenes::PostProcessing::RenderPetsWithoutBloom(GetWorldPassHooks().renderPets);
        RenderObjects_AfterCharacter();
        if (effectsOn && GetWorldPassHooks().renderEffects) {
            const FrameProfiler::Scope pass(FrameProfiler::Pass::Effects);
            GetWorldPassHooks().renderEffects(false);
        }

        BeginSprite();
        {
            const FrameProfiler::Scope pass(FrameProfiler::Pass::Sprites);
            RenderSprites(0);
        }
        EndSprite();
    }
    if (recorder) {
        recorder->Flush();
    }
    if (waterMap) {
        RenderWaterStage(drawStage, width, height);
    }
}

WorldPassHooks& GetWorldPassHooks()
{
    static WorldPassHooks hooks;
    return hooks;
}

void RenderGameWorld(std::uint8_t& drawStage, std::int32_t width, std::int32_t height)
{
    bool later = true;
    if (Render::Drawing::TakeDrawParityRequest(later)) {
        const bool savedLater = Render::Drawing::DrawsWorldLater();
        const SpriteDrawnFlags savedSprites = SpritesDrawnThisFrame();
        Render::Drawing::DrawCallLog logs[2];
        for (int pass = 0; pass < 2; ++pass) {
            Render::Drawing::DrawCallLog& log = logs[pass];
            Render::Drawing::SetDrawsWorldLater(pass == 1 && later);
            vaar::SetRendererOverride(&log);
            Render::Drawing::ResetLegacyState();
            SetSpritesDrawnThisFrame(savedSprites);
            std::uint8_t stage = drawStage;
            RenderGameWorldPass(stage, width, height);
            log.lines.push_back("final" + log.State());
            vaar::SetRendererOverride(nullptr);
        }
        Render::Drawing::SetDrawsWorldLater(savedLater);
        Render::Drawing::ResetLegacyState();
        SetSpritesDrawnThisFrame(savedSprites);
        Render::Drawing::ReportDrawParity(logs[0].lines, logs[1].lines);
    }
    RenderGameWorldPass(drawStage, width, height);
}
