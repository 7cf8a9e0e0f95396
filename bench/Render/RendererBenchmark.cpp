// Frame recording and replay of N textured quads through the GPU renderer,
// the cost of an idle (cleared) frame, of a frame that first draws with
// pipelines not built yet, and of one scene through each post-processing
// stage (bloom and composite, ambient occlusion, FXAA, EASU and RCAS).
//
// Needs an X display with a Vulkan device (lavapipe works):
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/Render/vaar_renderer_benchmarks
// Each quad is its own draw call; with one texture they merge into few
// commands, with a texture per quad every quad stays a command of its own.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <SDL3/SDL.h>
#include <benchmark/benchmark.h>

#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/RendererAccess.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kTextureCount = 8;

struct Scene {
    SDL_Window* window = nullptr;
    std::array<std::uint32_t, kTextureCount> textures{};
    bool ready = false;
};

Scene& TheScene()
{
    static Scene scene = [] {
        Scene s;
        setenv("SDL_VIDEO_DRIVER", "x11", 0);
        if (!SDL_Init(SDL_INIT_VIDEO))
            return s;
        s.window = SDL_CreateWindow("renderer benchmark", kWidth, kHeight, 0);
        if (s.window == nullptr || !vaar::InitSDLGpuRenderer(s.window, "DejaVu Sans", "", 12, 16, 12))
            return s;
        vaar::IVaarRenderer& renderer = vaar::GetRenderer();
        (void)renderer.SetVSyncEnabled(false);
        std::vector<std::uint8_t> pixels(16 * 16 * 4);
        for (int t = 0; t < kTextureCount; ++t) {
            for (std::size_t i = 0; i < pixels.size(); ++i)
                pixels[i] = static_cast<std::uint8_t>(i * 7 + static_cast<std::size_t>(t) * 31);
            s.textures[static_cast<std::size_t>(t)] = renderer.CreateTexture(16, 16, pixels.data());
        }
        s.ready = true;
        return s;
    }();
    return scene;
}

void RecordQuads(vaar::IVaarRenderer& renderer, int count, bool texturePerQuad)
{
    const Scene& scene = TheScene();
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>((i * 37) % (kWidth - 16));
        const float y = static_cast<float>((i * 53) % (kHeight - 16));
        const std::uint32_t color = 0xFFFFFFFFu;
        const vaar::Vertex2D quad[4] = {{x, y, 0, 1, color}, {x + 16, y, 1, 1, color}, {x + 16, y + 16, 1, 0, color},
                                        {x, y + 16, 0, 0, color}};
        const std::size_t texture = texturePerQuad ? static_cast<std::size_t>(i % kTextureCount) : 0;
        renderer.RenderQuad2D(quad, scene.textures[texture]);
    }
}

bool Ready(benchmark::State& state)
{
    if (TheScene().ready)
        return true;
    state.SkipWithError("no display with a Vulkan device (run under xvfb-run)");
    return false;
}

void BM_RecordQuads(benchmark::State& state)
{
    if (!Ready(state))
        return;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    const int count = static_cast<int>(state.range(0));
    const bool texturePerQuad = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        renderer.BeginFrame();
        state.ResumeTiming();
        RecordQuads(renderer, count, texturePerQuad);
        state.PauseTiming();
        renderer.EndFrame();
        state.ResumeTiming();
    }
    state.counters["commands"] = renderer.GetFrameStats().renderCommands;
}

void BM_ReplayQuads(benchmark::State& state)
{
    if (!Ready(state))
        return;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    const int count = static_cast<int>(state.range(0));
    const bool texturePerQuad = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        renderer.BeginFrame();
        RecordQuads(renderer, count, texturePerQuad);
        state.ResumeTiming();
        renderer.EndFrame();  // staging, replay, submission
    }
    state.counters["gpu_draws"] = renderer.GetFrameStats().gpuDrawCalls;
}

// Arguments: quad count, texture per quad (0: one texture for all). A fixed
// iteration count: every iteration is a whole presented frame.
void QuadCases(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({100, 0})->Args({1000, 0})->Args({1000, 1})->Args({10000, 0})->Args({10000, 1});
    benchmark->Unit(benchmark::kMicrosecond)->Iterations(60);
}

BENCHMARK(BM_RecordQuads)->Apply(QuadCases);
BENCHMARK(BM_ReplayQuads)->Apply(QuadCases);

// A cleared frame with nothing drawn, as the idle client shows it; argument:
// VSync on (1) or off (0). CPU time is the whole process's, driver threads
// included.
void BM_IdleFrame(benchmark::State& state)
{
    if (!Ready(state))
        return;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    (void)renderer.SetVSyncEnabled(state.range(0) != 0);
    for (auto _ : state) {
        renderer.WaitForSwapchain();
        renderer.BeginFrame();
        renderer.ClearScreen();
        renderer.EndFrame();
    }
    (void)renderer.SetVSyncEnabled(false);
}
BENCHMARK(BM_IdleFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()
    ->Iterations(120);

// A frame whose N quads each need a pipeline not built yet (blend modes and
// depth states of the classic 3D set): the stall that switching a setting
// causes, bounded by the pipelines the frame draws with.
void BM_FrameBuildingPipelines(benchmark::State& state)
{
    if (!Ready(state))
        return;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Render::SdlGpu::ReleasePipelines();
        renderer.BeginFrame();
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            renderer.SetBlendMode(static_cast<vaar::BlendMode>(i % 8));
            renderer.SetDepthTest((i / 8) % 2 == 0);
            renderer.SetDepthMask((i / 16) % 2 == 0);
            const std::uint32_t color = 0xFFFFFFFFu;
            const float x = -1.0f + 0.05f * static_cast<float>(i);
            const vaar::Vertex3D quad[4] = {{x, -0.5f, 0.5f, 0, 0, 1, 0, 0, color},
                                            {x + 0.04f, -0.5f, 0.5f, 0, 0, 1, 1, 0, color},
                                            {x + 0.04f, 0.5f, 0.5f, 0, 0, 1, 1, 1, color},
                                            {x, 0.5f, 0.5f, 0, 0, 1, 0, 1, color}};
            renderer.RenderQuad3D(quad, 0);
        }
        renderer.EndFrame();
    }
    state.counters["pipelines"] = static_cast<double>(Render::SdlGpu::CountCachedPipelines().built);
}
BENCHMARK(BM_FrameBuildingPipelines)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// One scene through each stage of post-processing at the window's size:
// lit-looking geometry in depth, a few glowing additive quads and a 2D layer
// on top. Argument: the configuration (below); each iteration is a whole
// presented frame with VSync off.
namespace {

enum PostConfiguration : int { kPlain, kBloomComposite, kAmbientOcclusion, kFxaa, kScaledEasuRcas };

constexpr const char* kPostConfigurationNames[] = {"plain replay", "bloom and composite", "ambient occlusion",
                                                   "FXAA", "render scale 67 % with EASU and RCAS"};

std::vector<std::uint8_t> TintTable()
{
    std::vector<std::uint8_t> table(1024u * 32u * 4u);
    for (std::size_t y = 0; y < 32; ++y) {
        for (std::size_t x = 0; x < 1024; ++x) {
            const std::size_t at = (y * 1024 + x) * 4;
            table[at] = static_cast<std::uint8_t>((x % 32) * 255 / 31);
            table[at + 1] = static_cast<std::uint8_t>(y * 245 / 31);
            table[at + 2] = static_cast<std::uint8_t>(20 + (x / 32) * 235 / 31);
            table[at + 3] = 255;
        }
    }
    return table;
}

void Configure(vaar::IVaarRenderer& renderer, int configuration)
{
    (void)renderer.SetPostProcessing(configuration != kPlain);
    renderer.SetPostProcessingLook(
        vaar::PostProcessingLook{0.6f, 0.5f, 1.0f, configuration == kAmbientOcclusion ? 1.0f : 0.0f, 1.5f});
    (void)renderer.SetEdgeSmoothing(configuration == kFxaa);
    (void)renderer.SetRenderScale(configuration == kScaledEasuRcas ? 67 : 100);
    (void)renderer.SetSharpness(configuration == kScaledEasuRcas ? 50 : 0);
}

void RecordPostScene(vaar::IVaarRenderer& renderer)
{
    // A perspective view of rows of boxes' faces meeting the ground.
    const float f = 1.0f / std::tan(0.5f);
    const float aspect = static_cast<float>(kWidth) / static_cast<float>(kHeight);
    const float projection[16] = {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, -50.0f / 49.0f, -1, 0, 0, -50.0f / 49.0f, 0};
    renderer.SetMatrixMode(5889);
    renderer.LoadMatrix(projection);
    renderer.SetMatrixMode(5888);
    renderer.LoadIdentity();
    renderer.SetSceneLighting(vaar::SceneLighting{});
    renderer.DisableBlend();
    renderer.SetDepthTest(true);
    renderer.SetDepthMask(true);
    const std::uint32_t ground = 0xFF506070u;
    const vaar::Vertex3D floor[4] = {{-20, -2, -2, 0, 1, 0, 0, 0, ground}, {20, -2, -2, 0, 1, 0, 1, 0, ground},
                                     {20, -2, -40, 0, 1, 0, 1, 1, ground}, {-20, -2, -40, 0, 1, 0, 0, 1, ground}};
    renderer.RenderQuad3D(floor, TheScene().textures[0]);
    for (int i = 0; i < 40; ++i) {
        const float x = -10.0f + static_cast<float>(i % 10) * 2.2f;
        const float z = -6.0f - static_cast<float>(i / 10) * 6.0f;
        const std::uint32_t color = 0xFF000000u | (0x30u + static_cast<std::uint32_t>(i) * 4u) * 0x010101u;
        const vaar::Vertex3D face[4] = {{x, -2, z, 0, 0, 1, 0, 0, color}, {x + 1.5f, -2, z, 0, 0, 1, 1, 0, color},
                                        {x + 1.5f, 1, z, 0, 0, 1, 1, 1, color}, {x, 1, z, 0, 0, 1, 0, 1, color}};
        renderer.RenderQuad3D(face, TheScene().textures[static_cast<std::size_t>(i % kTextureCount)]);
    }
    renderer.SetBlendMode(vaar::BlendMode::Add);
    renderer.SetDepthMask(false);
    for (int i = 0; i < 12; ++i) {
        const float x = -9.0f + static_cast<float>(i) * 1.6f;
        const std::uint32_t glow = 0xFF40C0FFu;
        const vaar::Vertex3D spark[4] = {{x, 1.2f, -8, 0, 0, 1, 0, 0, glow}, {x + 0.5f, 1.2f, -8, 0, 0, 1, 1, 0, glow},
                                         {x + 0.5f, 1.7f, -8, 0, 0, 1, 1, 1, glow}, {x, 1.7f, -8, 0, 0, 1, 0, 1, glow}};
        renderer.RenderQuad3D(spark, 0);
    }
    renderer.EndSceneGeometry();
    renderer.SetBlendMode(vaar::BlendMode::Alpha);
    RecordQuads(renderer, 200, false);
}

void BM_PostProcessedFrame(benchmark::State& state)
{
    if (!Ready(state))
        return;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    const int configuration = static_cast<int>(state.range(0));
    static const std::vector<std::uint8_t> table = TintTable();
    (void)renderer.SetColorGradingTable(table);
    (void)renderer.SetVSyncEnabled(false);
    Configure(renderer, configuration);
    // The first frame builds the pipelines and targets it draws with.
    renderer.BeginFrame();
    RecordPostScene(renderer);
    renderer.EndFrame();
    for (auto _ : state) {
        renderer.BeginFrame();
        RecordPostScene(renderer);
        renderer.EndFrame();
    }
    state.SetLabel(kPostConfigurationNames[configuration]);
    Configure(renderer, kPlain);
    (void)renderer.SetColorGradingTable({});
}
BENCHMARK(BM_PostProcessedFrame)
    ->DenseRange(kPlain, kScaledEasuRcas)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(60);

}  // namespace
