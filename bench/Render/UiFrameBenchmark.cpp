// "UI frame": the CPU time of the mark-up UI's update plus render per frame
// through the SDL GPU render back end, for a document of 100 and of 1,000
// elements, unchanged and with one bound value changed each frame. Compare
// with BM_RecordQuads / BM_ReplayQuads of vaar_renderer_benchmarks at the
// same quad counts. Runs on SDL's offscreen video driver with a Vulkan
// device (lavapipe is enough); each iteration is one submitted frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <SDL3/SDL.h>

#include <RmlUi/Core.h>

#include "Render/RmlUi/Backend/Gpu/RenderInterfaceSdlGpu.h"

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class QuietLog final : public Rml::SystemInterface {
public:
    bool LogMessage(Rml::Log::Type, const Rml::String&) override { return true; }
};

/// `elements` panels (a box and a label each counts two) in a flex grid,
/// with one bound counter.
std::string GridRml(int elements)
{
    std::string rml = R"(<rml><head><style>
body { width: 1280px; height: 720px; font-family: DejaVu Sans; font-size: 11px; }
.grid { display: flex; flex-wrap: wrap; gap: 2px; }
.cell { width: 36px; height: 18px; background-color: #303848; border: 1px #6070a0; color: #e0e0e0; }
</style></head><body data-model="bench"><div id="counter">{{counter}}</div><div class="grid">)";
    for (int i = 0; i < elements / 2; ++i)
        rml += "<div class='cell'>" + std::to_string(i) + "</div>";
    rml += "</div></body></rml>";
    return rml;
}

struct UiFrameFixture {
    QuietLog log;
    SDL_GPUDevice* device = nullptr;
    SDL_GPUTexture* target = nullptr;
    std::unique_ptr<RenderInterface_SDL_GPU> ui;
    Rml::Context* context = nullptr;
    Rml::DataModelHandle model;
    int counter = 0;

    explicit UiFrameFixture(int elements)
    {
        setenv("SDL_VIDEO_DRIVER", "offscreen", 0);
        if (!SDL_Init(SDL_INIT_VIDEO))
            return;
        device = SDL_CreateGPUDevice(SDL_GPU_SHADERFORMAT_SPIRV, false, "vulkan");
        if (device == nullptr)
            return;
        SDL_GPUTextureCreateInfo info{};
        info.type = SDL_GPU_TEXTURETYPE_2D;
        info.format = SDL_GPU_TEXTUREFORMAT_R8G8B8A8_UNORM;
        info.usage = SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_COLOR_TARGET;
        info.width = kWidth;
        info.height = kHeight;
        info.layer_count_or_depth = 1;
        info.num_levels = 1;
        target = SDL_CreateGPUTexture(device, &info);
        ui = std::make_unique<RenderInterface_SDL_GPU>(device, nullptr);
        Rml::SetSystemInterface(&log);
        Rml::SetRenderInterface(ui.get());
        Rml::Initialise();
        Rml::LoadFontFace(std::string(kFontFolder) + "DejaVuSans.ttf");
        context = Rml::CreateContext("bench", {kWidth, kHeight}, ui.get());
        Rml::DataModelConstructor constructor = context->CreateDataModel("bench");
        constructor.Bind("counter", &counter);
        model = constructor.GetModelHandle();
        context->LoadDocumentFromMemory(GridRml(elements), "bench.rml")->Show();
        Frame();
    }
    ~UiFrameFixture()
    {
        if (context != nullptr)
            Rml::Shutdown();
        Rml::SetRenderInterface(nullptr);
        Rml::SetSystemInterface(nullptr);
        ui.reset();
        if (target != nullptr)
            SDL_ReleaseGPUTexture(device, target);
        if (device != nullptr)
            SDL_DestroyGPUDevice(device);
        SDL_Quit();
    }
    [[nodiscard]] bool Ready() const { return context != nullptr && target != nullptr; }

    void Frame()
    {
        SDL_GPUCommandBuffer* commands = SDL_AcquireGPUCommandBuffer(device);
        context->Update();
        ui->BeginFrame(commands, target, kWidth, kHeight, true);
        context->Render();
        ui->EndFrame();
        SDL_GPUFence* fence = SDL_SubmitGPUCommandBufferAndAcquireFence(commands);
        if (fence != nullptr) {
            SDL_WaitForGPUFences(device, true, &fence, 1);
            SDL_ReleaseGPUFence(device, fence);
        }
    }
};

/// Arguments: element count, 1 when one bound value changes every frame.
/// The GPU's own time (the fence wait) is left out; the CPU column is the
/// calling thread's.
void BM_UiFrame(benchmark::State& state)
{
    UiFrameFixture fixture(static_cast<int>(state.range(0)));
    if (!fixture.Ready()) {
        state.SkipWithError("no Vulkan device");
        return;
    }
    const bool change = state.range(1) != 0;
    for (auto _ : state) {
        if (change) {
            ++fixture.counter;
            fixture.model.DirtyVariable("counter");
        }
        SDL_GPUCommandBuffer* commands = SDL_AcquireGPUCommandBuffer(fixture.device);
        fixture.context->Update();
        fixture.ui->BeginFrame(commands, fixture.target, kWidth, kHeight, true);
        fixture.context->Render();
        fixture.ui->EndFrame();
        state.PauseTiming();
        SDL_GPUFence* fence = SDL_SubmitGPUCommandBufferAndAcquireFence(commands);
        if (fence != nullptr) {
            SDL_WaitForGPUFences(fixture.device, true, &fence, 1);
            SDL_ReleaseGPUFence(fixture.device, fence);
        }
        state.ResumeTiming();
    }
    state.counters["draws"] = fixture.ui->DrawCount();
}
BENCHMARK(BM_UiFrame)
    ->Name("UI frame")
    ->Args({100, 0})
    ->Args({100, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
