#include "Render/Look/LookValue.h"

#include "Render/Look/Internal/LookInUse.h"
#include "World/MapManager/MapManager.h"

namespace Render::Look {
namespace {

Internal::LookInUse& Current()
{
    Internal::LookInUse& state = Internal::InUse();
    const int world = gMapManager.WorldActive;
    if (state.cachedWorld != world || state.cachedRevision != state.revision) {
        state.values = state.look.profile.ForWorld(world);
        state.cachedWorld = world;
        state.cachedRevision = state.revision;
    }
    return state;
}

}  // namespace

float Value(Data::Maps::LookValue value)
{
    return static_cast<float>(Current().values[static_cast<std::size_t>(value)]);
}

const Data::Maps::LightMood& CurrentMood()
{
    const Internal::LookInUse& state = Current();
    return state.look.moods.ForWorld(state.cachedWorld);
}

int Revision()
{
    return Internal::InUse().revision;
}

}  // namespace Render::Look
