#include "Scenes/World/WorldDraw.h"

#include <optional>
#include <string>

#include "Engine/Object/CharacterDrawing/CharacterDrawing.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Render/Drawing/Deferred/DeferredDraws.h"
#include "Render/Drawing/Deferred/MakeLegacyCall.h"
#include "Render/Drawing/DrawCallLog.h"
#include "Render/Drawing/DrawParity.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/Primitives3D.h"
#include "Render/Effects/Pools/Sprites.h"
#include "Render/Models/Drawing/GroundShadows.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Terrain/TerrainDrawing.h"
#include "Render/Terrain/WaterTerrain.h"
#include "Scenes/Cameras/OpenglWindow.h"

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
            BeginSprite();
            RenderSprites(drawStage);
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
    std::optional<Render::Drawing::DeferredDraws> recorder;
    OpenRecorderWhenDeferred(recorder);
    const bool waterMap = ActiveWaterTerrain() != nullptr;
    if (!waterMap) {
        RenderTerrain(false);
    }
    {
        NoSunCasters scope;
        MakeLegacyCall(LegacyCall::BeginReorderableDraws, 0);
        RenderObjects();
        MakeLegacyCall(LegacyCall::EndReorderableDraws, 0);

        MakeLegacyCall(LegacyCall::BeginCharacterDraws, 0);
        RenderCharactersClient();
        MakeLegacyCall(LegacyCall::EndCharacterDraws, 0);

        BeginSprite();
        RenderSprites(0);
        EndSprite();
    }
    if (recorder) {
        recorder->Flush();
    }
    if (waterMap) {
        RenderWaterStage(drawStage, width, height);
    }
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
