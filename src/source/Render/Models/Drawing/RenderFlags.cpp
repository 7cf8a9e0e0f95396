#include "Render/Models/Drawing/RenderFlags.h"

#include "Data/Looks/Motion.h"

namespace Render::ModelDrawing {

int RenderFlagOf(Data::Looks::Motion motion)
{
    using Data::Looks::Motion;
    switch (motion) {
    case Motion::FastSweep: return MESH_FAST_SWEEP;
    case Motion::FollowsLight: return MESH_FOLLOWS_LIGHT;
    case Motion::Swirl: return MESH_SWIRL;
    case Motion::StrongSwirl: return MESH_STRONG_SWIRL;
    case Motion::Stripes: return MESH_STRIPES;
    case Motion::VerySlowDrift: return MESH_VERY_SLOW_DRIFT;
    case Motion::OilSheen: return MESH_OIL_SHEEN;
    case Motion::StillShine: return MESH_STILL_SHINE;
    case Motion::SlowDrift: break;
    }
    return MESH_SLOW_DRIFT;
}

}  // namespace Render::ModelDrawing
