#include "Render/Renderer/Internal/SdlGpuSkinnedFrame.h"

namespace Render::SdlGpu {

SkinnedFrameData& SkinnedFrame()
{
    static SkinnedFrameData data;
    return data;
}

}  // namespace Render::SdlGpu
