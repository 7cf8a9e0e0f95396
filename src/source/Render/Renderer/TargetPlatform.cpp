#include "Render/Renderer/TargetPlatform.h"

namespace Render {

void AddTargetGpuDeviceProperties(std::uint32_t /*propertySet*/) {}

bool TargetFramesMayWait()
{
    return true;
}

}  // namespace Render
