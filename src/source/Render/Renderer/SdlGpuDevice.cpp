// Bringing the GPU renderer up on the window and taking it down again.
#include <cstdlib>
#include <cstring>
#include <string>

#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/BitmapGpuResources.h"
#include "Render/Renderer/FrameProtocol.h"
#include "Render/Renderer/GpuDeviceProperties.h"
#include "Render/Renderer/Internal/SdlGpuFonts.h"
#include "Render/Renderer/Internal/SdlGpuLighting.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuPostPasses.h"
#include "Render/Renderer/Internal/SdlGpuResources.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"

namespace vaar {
namespace {

using Render::SdlGpu::State;

std::shared_ptr<spdlog::logger> RenderLog()
{
    return log::Get("render");
}

SDL_GPUDevice* CreateDevice(std::string_view backend)
{
    auto logger = RenderLog();
    const SDL_PropertiesID properties = SDL_CreateProperties();
    if (properties == 0) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- device creation failed: {}", SDL_GetError());
        return nullptr;
    }
    Render::FillGpuDeviceProperties(properties, backend, false);
    const char* requested = SDL_GetStringProperty(properties, SDL_PROP_GPU_DEVICE_CREATE_NAME_STRING, nullptr);
    SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- validation: {}, requested backend: {}", "disabled",
                       requested != nullptr ? requested : "(SDL auto-pick)");

    SDL_GPUDevice* device = SDL_CreateGPUDeviceWithProperties(properties);
    if (device == nullptr && requested != nullptr) {
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- '{}' device creation failed ({}), falling back to SDL's own auto-picked driver",
                           requested, SDL_GetError());
        SDL_ClearProperty(properties, SDL_PROP_GPU_DEVICE_CREATE_NAME_STRING);
        device = SDL_CreateGPUDeviceWithProperties(properties);
    }
    SDL_DestroyProperties(properties);
    if (device == nullptr)
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- device creation failed: {}", SDL_GetError());
    return device;
}

bool EnvironmentSwitchOn(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && std::strcmp(value, "1") == 0;
}

void ReadDriverDiagnostics(const char* driver)
{
    auto& state = State();
    state.disableD3D12Culling = false;
    state.disableD3D12TriangleMerging = false;
    if (driver == nullptr || std::strcmp(driver, "direct3d12") != 0)
        return;
    auto logger = RenderLog();
    if (EnvironmentSwitchOn("VAAR_D3D12_DISABLE_CULLING")) {
        state.disableD3D12Culling = true;
        SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- D3D12 culling diagnostic: disabled");
    }
    if (EnvironmentSwitchOn("VAAR_D3D12_DISABLE_TRIANGLE_MERGING")) {
        state.disableD3D12TriangleMerging = true;
        SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- D3D12 triangle merging diagnostic: disabled");
    }
}

bool StartText()
{
    auto& state = State();
    auto logger = RenderLog();
    if (!TTF_Init()) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_ttf -- TTF_Init failed: {}", SDL_GetError());
        return false;
    }
    state.ttfStarted = true;
    state.textEngine = TTF_CreateGPUTextEngine(state.device);
    if (state.textEngine == nullptr) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_ttf -- TTF_CreateGPUTextEngine failed: {}", SDL_GetError());
        return false;
    }
    return true;
}

void StopText()
{
    auto& state = State();
    Render::SdlGpu::CloseFontSet();
    if (state.textEngine != nullptr) {
        TTF_DestroyGPUTextEngine(state.textEngine);
        state.textEngine = nullptr;
    }
    if (state.ttfStarted) {
        TTF_Quit();
        state.ttfStarted = false;
    }
}

}  // namespace

bool VaarRendererSDLGpu::Init(SDL_Window* window, std::string_view fontFace, std::string_view backend,
                              float normalSize, float bigSize, float fixedSize)
{
    auto& state = State();
    auto logger = RenderLog();
    if (window == nullptr) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- Init called with null window pointer");
        return false;
    }
    if (state.device != nullptr) {
        // A second Init would orphan the first device and its swapchain.
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- Init called while the renderer is already up; ignored");
        return false;
    }
    state.window = window;

    state.device = CreateDevice(backend);
    if (state.device == nullptr) {
        state.window = nullptr;
        return false;
    }
    state.deviceCreatedAt = std::chrono::steady_clock::now();
    state.framesPresented = 0;

    const char* driver = SDL_GetGPUDeviceDriver(state.device);
    const auto format = Render::ChooseShaderFormat(SDL_GetGPUShaderFormats(state.device));
    if (!format) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- the '{}' driver accepts none of the shader formats this build ships ({})",
                            driver != nullptr ? driver : "unknown", Render::ShippedShaderFormatList());
        Shutdown();
        return false;
    }
    state.shaderFormat = *format;
    SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- device driver: {}, shader format: {}", driver != nullptr ? driver : "unknown",
                       state.shaderFormat->fileExtension);
    ReadDriverDiagnostics(driver);

    if (!SDL_ClaimWindowForGPUDevice(state.device, window)) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- SDL_ClaimWindowForGPUDevice failed: {}", SDL_GetError());
        SDL_DestroyGPUDevice(state.device);
        state.device = nullptr;
        state.window = nullptr;
        return false;
    }
    state.frameGuard.Reset();
    state.presentMode = SDL_GPU_PRESENTMODE_VSYNC;

    // The modules stay loaded: pipelines are built from them when a draw
    // first needs one.
    if (!Render::SdlGpu::LoadShaders()) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- shader loading failed; cannot build pipelines");
        Shutdown();
        return false;
    }
    Render::SdlGpu::DecidePipelineFeatures();
    Render::SdlGpu::ChooseInitialSampleCount();
    Render::SdlGpu::CreateLightingResources();
    if (!Render::SdlGpu::CreateFrameBuffers() || !Render::SdlGpu::CreateFixedResources()) {
        Shutdown();
        return false;
    }
    // Without its samplers post-processing only stays off.
    Render::SdlGpu::AttachPostProcessing();
    int pixelW = 0;
    int pixelH = 0;
    if (SDL_GetWindowSizeInPixels(window, &pixelW, &pixelH) && pixelW > 0 && pixelH > 0)
        Render::SdlGpu::EnsureDepthTexture(static_cast<std::uint32_t>(pixelW), static_cast<std::uint32_t>(pixelH));
    if (!StartText()) {
        Shutdown();
        return false;
    }
    if (!Render::SdlGpu::LoadFontSet(fontFace, normalSize, bigSize, fixedSize)) {
        // Typical of a first run: the game data with the fonts is not there
        // yet, and the shell reloads them once it is.
        SPDLOG_LOGGER_WARN(logger, "SDL_ttf -- fonts not loaded yet (first run?); loading them after the download");
    }
    if (!BitmapUploader().Initialize(state.device)) {
        const BitmapUploadResult failure = BitmapUploader().Failure();
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- bitmap uploader initialization failed at {}: {} (driver {})",
                            failure.stage, failure.message, driver != nullptr ? driver : "unknown");
        Shutdown();
        return false;
    }
    SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- Init complete");
    return true;
}

void VaarRendererSDLGpu::Shutdown()
{
    auto& state = State();
    if (state.device == nullptr) {
        state.readback.Reset();
        state.frameReadbackTexture = nullptr;
        return;
    }
    Render::SdlGpu::ReleaseFrameReadbackTexture();
    state.readback.Reset();
    if (state.cmdBuf != nullptr) {
        // A frame left open would keep its swapchain image acquired.
        SDL_CancelGPUCommandBuffer(state.cmdBuf);
        state.cmdBuf = nullptr;
    }
    StopText();
    Render::SdlGpu::ReleaseFixedResources();
    Render::SdlGpu::DestroyFrameBuffers();
    Render::SdlGpu::ReleaseLightingResources();
    Render::SdlGpu::ReleasePostProcessing();
    Render::SdlGpu::ReleaseMultisampleTargets();
    Render::SdlGpu::ReleasePipelines();
    Render::SdlGpu::ReleaseShaders();

    if (state.window != nullptr)
        SDL_ReleaseWindowFromGPUDevice(state.device, state.window);
    SDL_DestroyGPUDevice(state.device);
    state.device = nullptr;
    state.window = nullptr;
    state.shaderFormat = nullptr;
    state.swapchainTexture = nullptr;
    state.swapW = 0;
    state.swapH = 0;
    state.frameColorTarget = nullptr;
    state.frameGuard.Reset();
    state.frameActive = false;
    state.disableD3D12Culling = false;
    state.disableD3D12TriangleMerging = false;
    ResetFrameProtocolViolations();
    auto logger = RenderLog();
    SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- Shutdown complete ({} frames presented)", state.framesPresented);
}

SDL_GPUDevice* VaarRendererSDLGpu::GetDevice()
{
    SDL_GPUDevice* device = State().device;
    if (device == nullptr) {
        auto logger = RenderLog();
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- GetDevice() called before Init() or after Shutdown()");
    }
    return device;
}

SDL_Window* VaarRendererSDLGpu::GetWindow()
{
    return State().window;
}

TTF_TextEngine* VaarRendererSDLGpu::GetTextEngine()
{
    return State().textEngine;
}

const char* VaarRendererSDLGpu::GetGPUDriverName() const
{
    SDL_GPUDevice* device = State().device;
    const char* name = device != nullptr ? SDL_GetGPUDeviceDriver(device) : nullptr;
    return name != nullptr ? name : "unknown";
}

namespace {
const char* DeviceStringProperty([[maybe_unused]] const char* name)
{
#if SDL_VERSION_ATLEAST(3, 4, 0)
    SDL_GPUDevice* device = State().device;
    if (device == nullptr)
        return "";
    const char* value = SDL_GetStringProperty(SDL_GetGPUDeviceProperties(device), name, nullptr);
    return value != nullptr ? value : "";
#else
    // SDL before 3.4 does not tell the device's name or driver version.
    return "";
#endif
}
}  // namespace

const char* VaarRendererSDLGpu::GetGPUDeviceName() const
{
    return DeviceStringProperty("SDL.gpu.device.name");
}

const char* VaarRendererSDLGpu::GetGPUDriverVersion() const
{
    return DeviceStringProperty("SDL.gpu.device.driver_version");
}

}  // namespace vaar
