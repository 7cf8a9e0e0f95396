#include "Render/Renderer/RendererAccess.h"

#include <SDL3/SDL_gpu.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/TargetPlatform.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"

namespace vaar {
namespace {
IVaarRenderer* s_override = nullptr;

VaarRendererSDLGpu& GpuRenderer()
{
    // Exists from first use to program exit, before Init and after Shutdown
    // alike; its GPU objects live in the renderer's internal state.
    static VaarRendererSDLGpu renderer;
    return renderer;
}
}  // namespace

IVaarRenderer& GetRenderer()
{
    if (s_override != nullptr)
        return *s_override;
    return GpuRenderer();
}

void SetRendererOverride(IVaarRenderer* renderer)
{
    s_override = renderer;
}

bool InitSDLGpuRenderer(SDL_Window* window, std::string_view fontFace, std::string_view backend, float normalSize,
                        float bigSize, float fixedSize)
{
    return VaarRendererSDLGpu::Init(window, fontFace, backend, normalSize, bigSize, fixedSize);
}

void ShutdownSDLGpuRenderer()
{
    VaarRendererSDLGpu::Shutdown();
}

void WaitForSDLGpuIdle()
{
    SDL_GPUDevice* device = Render::SdlGpu::State().device;
    if (device == nullptr || !Render::TargetFramesMayWait())
        return;
    if (!SDL_WaitForGPUIdle(device)) {
        auto logger = log::Get("render");
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- failed to wait for idle before resource teardown: {}", SDL_GetError());
    }
}

}  // namespace vaar
