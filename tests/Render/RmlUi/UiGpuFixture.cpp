#include <gtest/gtest.h>

#include "UiGpuFixture.h"

#include <cstring>
#include <memory>

#include <SDL3/SDL.h>

#include "Render/RmlUi/Backend/Gpu/RenderInterfaceSdlGpu.h"

namespace vaar::test {
namespace {

class DeviceEnvironment final : public ::testing::Environment {
public:
    void TearDown() override
    {
        if (device != nullptr)
            SDL_DestroyGPUDevice(device);
        if (sdl)
            SDL_Quit();
        device = nullptr;
        sdl = false;
    }
    SDL_GPUDevice* device = nullptr;
    bool tried = false;
    bool sdl = false;
    std::string problem;
};

DeviceEnvironment* const s_environment =
    static_cast<DeviceEnvironment*>(::testing::AddGlobalTestEnvironment(new DeviceEnvironment));

bool Wait(SDL_GPUDevice* device, SDL_GPUCommandBuffer* commands)
{
    SDL_GPUFence* fence = SDL_SubmitGPUCommandBufferAndAcquireFence(commands);
    if (fence == nullptr)
        return false;
    const bool ok = SDL_WaitForGPUFences(device, true, &fence, 1);
    SDL_ReleaseGPUFence(device, fence);
    return ok;
}

}  // namespace

Rgba ReadBack::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height || rgba.empty())
        return {-1, -1, -1, -1};
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4U;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

::testing::AssertionResult NearRgb(const Rgba& got, const Rgba& expected, int tolerance)
{
    if (std::abs(got.r - expected.r) <= tolerance && std::abs(got.g - expected.g) <= tolerance &&
        std::abs(got.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), expected ("
                                         << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

SDL_GPUDevice* SharedUiDevice(std::string* whyNot)
{
    DeviceEnvironment& env = *s_environment;
    if (!env.tried) {
        env.tried = true;
        if (!SDL_Init(SDL_INIT_VIDEO)) {
            env.problem = std::string("SDL_Init failed: ") + SDL_GetError();
        } else {
            env.sdl = true;
            if (!SDL_GPUSupportsShaderFormats(SDL_GPU_SHADERFORMAT_SPIRV, "vulkan"))
                env.problem = "no Vulkan device on this machine";
            else
                env.device = SDL_CreateGPUDevice(SDL_GPU_SHADERFORMAT_SPIRV, false, "vulkan");
            if (env.device == nullptr && env.problem.empty())
                env.problem = std::string("no GPU device: ") + SDL_GetError();
        }
    }
    if (whyNot != nullptr)
        *whyNot = env.problem;
    return env.device;
}

ReadBack DrawUiFrame(RenderInterface_SDL_GPU& ui, const std::function<void()>& draw, const FrameOptions& options)
{
    ReadBack result;
    SDL_GPUDevice* device = SharedUiDevice();
    if (device == nullptr)
        return result;
    SDL_GPUTextureCreateInfo info{};
    info.type = SDL_GPU_TEXTURETYPE_2D;
    info.format = SDL_GPU_TEXTUREFORMAT_R8G8B8A8_UNORM;
    info.usage = SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_COLOR_TARGET;
    info.width = static_cast<Uint32>(options.width);
    info.height = static_cast<Uint32>(options.height);
    info.layer_count_or_depth = 1;
    info.num_levels = 1;
    SDL_GPUTexture* target = SDL_CreateGPUTexture(device, &info);
    const auto bytes = static_cast<Uint32>(options.width * options.height * 4);
    SDL_GPUTransferBufferCreateInfo transferInfo{SDL_GPU_TRANSFERBUFFERUSAGE_DOWNLOAD, bytes, 0};
    SDL_GPUTransferBuffer* transfer = SDL_CreateGPUTransferBuffer(device, &transferInfo);
    SDL_GPUCommandBuffer* commands = SDL_AcquireGPUCommandBuffer(device);
    if (target == nullptr || transfer == nullptr || commands == nullptr) {
        ADD_FAILURE() << "frame set-up failed: " << SDL_GetError();
        return result;
    }
    SDL_GPUColorTargetInfo clear{};
    clear.texture = target;
    clear.clear_color = {options.scene[0], options.scene[1], options.scene[2], options.scene[3]};
    clear.load_op = SDL_GPU_LOADOP_CLEAR;
    clear.store_op = SDL_GPU_STOREOP_STORE;
    SDL_EndGPURenderPass(SDL_BeginGPURenderPass(commands, &clear, 1, nullptr));

    ui.BeginFrame(commands, target, options.width, options.height, options.drawDirectly);
    draw();
    ui.EndFrame();

    SDL_GPUCopyPass* copy = SDL_BeginGPUCopyPass(commands);
    SDL_GPUTextureRegion region{};
    region.texture = target;
    region.w = info.width;
    region.h = info.height;
    region.d = 1;
    SDL_GPUTextureTransferInfo destination{};
    destination.transfer_buffer = transfer;
    SDL_DownloadFromGPUTexture(copy, &region, &destination);
    SDL_EndGPUCopyPass(copy);
    if (Wait(device, commands)) {
        const auto* mapped = static_cast<const std::uint8_t*>(SDL_MapGPUTransferBuffer(device, transfer, false));
        if (mapped != nullptr) {
            result.width = options.width;
            result.height = options.height;
            result.rgba.assign(mapped, mapped + bytes);
            SDL_UnmapGPUTransferBuffer(device, transfer);
        }
    } else {
        ADD_FAILURE() << "frame did not finish: " << SDL_GetError();
    }
    SDL_ReleaseGPUTransferBuffer(device, transfer);
    SDL_ReleaseGPUTexture(device, target);
    return result;
}

SDL_GPUTexture* MakeSolidTexture(SDL_GPUDevice* device, int width, int height, std::array<std::uint8_t, 4> rgba)
{
    SDL_GPUTextureCreateInfo info{};
    info.type = SDL_GPU_TEXTURETYPE_2D;
    info.format = SDL_GPU_TEXTUREFORMAT_R8G8B8A8_UNORM;
    info.usage = SDL_GPU_TEXTUREUSAGE_SAMPLER;
    info.width = static_cast<Uint32>(width);
    info.height = static_cast<Uint32>(height);
    info.layer_count_or_depth = 1;
    info.num_levels = 1;
    SDL_GPUTexture* texture = SDL_CreateGPUTexture(device, &info);
    const auto bytes = static_cast<Uint32>(width * height * 4);
    SDL_GPUTransferBufferCreateInfo transferInfo{SDL_GPU_TRANSFERBUFFERUSAGE_UPLOAD, bytes, 0};
    SDL_GPUTransferBuffer* transfer = SDL_CreateGPUTransferBuffer(device, &transferInfo);
    auto* mapped = static_cast<std::uint8_t*>(SDL_MapGPUTransferBuffer(device, transfer, false));
    for (Uint32 i = 0; i < bytes; i += 4)
        std::memcpy(mapped + i, rgba.data(), 4);
    SDL_UnmapGPUTransferBuffer(device, transfer);
    SDL_GPUCommandBuffer* commands = SDL_AcquireGPUCommandBuffer(device);
    SDL_GPUCopyPass* copy = SDL_BeginGPUCopyPass(commands);
    SDL_GPUTextureTransferInfo from{};
    from.transfer_buffer = transfer;
    SDL_GPUTextureRegion to{};
    to.texture = texture;
    to.w = info.width;
    to.h = info.height;
    to.d = 1;
    SDL_UploadToGPUTexture(copy, &from, &to, false);
    SDL_EndGPUCopyPass(copy);
    (void)Wait(device, commands);
    SDL_ReleaseGPUTransferBuffer(device, transfer);
    return texture;
}

}  // namespace vaar::test
