#include "Render/Renderer/Internal/SdlGpuState.h"

namespace Render::SdlGpu {

DeviceState& State()
{
    static DeviceState state;
    return state;
}

}  // namespace Render::SdlGpu
