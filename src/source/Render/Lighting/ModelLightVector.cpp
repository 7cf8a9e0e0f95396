#include "Render/Lighting/ModelLightVector.h"

#include "Core/Math/LegacyMath.h"
#include "Core/Shell/SceneState.h"
#include "Render/Lighting/FrameSun.h"
#include "Render/Lighting/LightMood.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "World/MapManager/MapManager.h"

bool HighLight = false;

namespace Render::Lighting {

namespace {

constexpr int kWorldScene = 5;

}  // namespace

std::array<float, 3> ModelLightVector(bool highlight)
{
    float base[3] = {0.0f, -1.5f, 0.0f};
    float angles[3] = {0.0f, 0.0f, 0.0f};
    if (highlight) {
        base[0] = 1.3f;
        base[1] = 0.0f;
        base[2] = 2.0f;
    } else if (gMapManager.InBattleCastle()) {
        base[0] = 0.5f;
        base[1] = -1.0f;
        base[2] = 1.0f;
        angles[2] = -45.0f;
    }
    const float sun = LightMood::Active().sun;
    if (sun != 1.0f)
        for (float& c : base)
            c *= sun;
    float matrix[3][4];
    AngleMatrix(angles, matrix);
    std::array<float, 3> out{};
    VectorIRotate(base, matrix, out.data());
    if (SceneFlag == kWorldScene && !vaar::GetRenderer().InScreenSpaceSampling())
        FollowFrameSun(out.data());
    return out;
}

}  // namespace Render::Lighting
