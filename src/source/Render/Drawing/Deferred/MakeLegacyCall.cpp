#include "Render/Drawing/Deferred/MakeLegacyCall.h"

#include <bit>
#include <vector>

#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/Primitives3D.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Terrain/TerrainDrawing.h"
#include "Render/Terrain/WaterTerrain.h"

namespace Render::Drawing {
namespace {

bool s_drawsWorldLater = false;

std::vector<std::size_t>& ReorderableMarks()
{
    static std::vector<std::size_t> marks;
    return marks;
}

/// The scope calls: offered to the recorder, performed when not recorded.
void ScopeCall(LegacyCall call, std::int32_t argument)
{
    if (RecordsLegacyCall(call, argument))
        return;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    switch (call) {
    case LegacyCall::BeginReorderableDraws:
        ReorderableMarks().push_back(renderer.BeginReorderableDraws());
        break;
    case LegacyCall::EndReorderableDraws:
        if (!ReorderableMarks().empty()) {
            renderer.EndReorderableDraws(ReorderableMarks().back());
            ReorderableMarks().pop_back();
        }
        break;
    case LegacyCall::BeginCharacterDraws:
        renderer.BeginCharacterDraws();
        break;
    case LegacyCall::EndCharacterDraws:
        renderer.EndCharacterDraws();
        break;
    case LegacyCall::BeginNoSunCasters:
        renderer.BeginNoSunCasters();
        break;
    case LegacyCall::EndNoSunCasters:
        renderer.EndNoSunCasters();
        break;
    default:
        break;
    }
}

}  // namespace

void MakeLegacyCall(LegacyCall call, std::int32_t argument)
{
    switch (call) {
    case LegacyCall::BindTexture: BindTexture(argument); break;
    case LegacyCall::EnableDepthTest: EnableDepthTest(); break;
    case LegacyCall::DisableDepthTest: DisableDepthTest(); break;
    case LegacyCall::EnableDepthMask: EnableDepthMask(); break;
    case LegacyCall::DisableDepthMask: DisableDepthMask(); break;
    case LegacyCall::EnableCullFace: EnableCullFace(); break;
    case LegacyCall::DisableCullFace: DisableCullFace(); break;
    case LegacyCall::DisableTexture: DisableTexture(argument != 0); break;
    case LegacyCall::DisableAlphaBlend: DisableAlphaBlend(); break;
    case LegacyCall::EnableAlphaTest: EnableAlphaTest(argument != 0); break;
    case LegacyCall::EnableAlphaBlend: EnableAlphaBlend(); break;
    case LegacyCall::EnableAlphaBlendMinus: EnableAlphaBlendMinus(); break;
    case LegacyCall::EnableAlphaBlend2: EnableAlphaBlend2(); break;
    case LegacyCall::EnableAlphaBlend3: EnableAlphaBlend3(); break;
    case LegacyCall::EnableAlphaBlend4: EnableAlphaBlend4(); break;
    case LegacyCall::EnableLightMap: EnableLightMap(); break;
    case LegacyCall::SetAlphaFuncRef: SetAlphaFuncRef(std::bit_cast<float>(argument)); break;
    case LegacyCall::BeginSprite: BeginSprite(); break;
    case LegacyCall::EndSprite: EndSprite(); break;
    case LegacyCall::BeginReorderableDraws:
    case LegacyCall::EndReorderableDraws:
    case LegacyCall::BeginCharacterDraws:
    case LegacyCall::EndCharacterDraws:
    case LegacyCall::BeginNoSunCasters:
    case LegacyCall::EndNoSunCasters:
        ScopeCall(call, argument);
        break;
    case LegacyCall::RenderTerrain: RenderTerrain(argument != 0); break;
    case LegacyCall::RenderWaterTerrain: RenderWaterTerrain(); break;
    }
}

bool DrawsWorldLater()
{
    return s_drawsWorldLater;
}

void SetDrawsWorldLater(bool on)
{
    s_drawsWorldLater = on;
}

}  // namespace Render::Drawing
