// The legacy drawing layer over the GPU renderer: 1,000 RenderBitmap calls
// per frame against 1,000 RenderQuad2D calls made directly, and 300 labels
// per frame through the legacy text with its text cache warm and cold.
//
// Needs an X display with a Vulkan device (lavapipe works) and the DejaVu
// fonts (fonts-dejavu-core):
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/Render/vaar_legacy_drawing_benchmarks
// Only the recording is timed; each frame's staging and replay are not.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL3/SDL.h>
#include <benchmark/benchmark.h>

#include "Core/Shell/WindowState.h"
#include "Data/Content/Content.h"
#include "Render/Drawing/BitmapPrimitives.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Text/LegacyText/UIRenderText.h"
#include "UI/Scaling/ScaleRules.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kBitmapCount = 8;
constexpr std::uint32_t kFirstBitmap = 1000;
const std::filesystem::path kSystemFonts = "/usr/share/fonts/truetype/dejavu";

struct Scene {
    SDL_Window* window = nullptr;
    std::filesystem::path fonts;
    bool ready = false;
    bool text = false;
};

/// A data root whose fonts/ holds every file the font set opens.
std::filesystem::path MountFonts()
{
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "vaar-legacy-drawing-bench";
    std::filesystem::create_directories(root / "fonts");
    const char* files[][2] = {{"DejaVuSans.ttf", "DejaVuSans.ttf"},
                              {"DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf"},
                              {"DejaVuSansMono.ttf", "Cousine-Regular.ttf"},
                              {"DejaVuSans.ttf", "NotoSansTC-Regular.otf"},
                              {"DejaVuSans-Bold.ttf", "NotoSansTC-Bold.otf"},
                              {"DejaVuSans.ttf", "NanumGothic-Regular.ttf"},
                              {"DejaVuSans.ttf", "NotoSansSC-Regular.otf"},
                              {"DejaVuSans-Bold.ttf", "NotoSansSC-Bold.otf"}};
    std::error_code error;
    for (const auto& file : files)
        std::filesystem::copy_file(kSystemFonts / file[0], root / "fonts" / file[1],
                                   std::filesystem::copy_options::overwrite_existing, error);
    Content::Mount(root);
    return root;
}

Scene& TheScene()
{
    static Scene scene = [] {
        Scene s;
        setenv("SDL_VIDEO_DRIVER", "x11", 0);
        if (!SDL_Init(SDL_INIT_VIDEO))
            return s;
        s.window = SDL_CreateWindow("legacy drawing benchmark", kWidth, kHeight, 0);
        s.fonts = MountFonts();
        if (s.window == nullptr || !vaar::InitSDLGpuRenderer(s.window, "DejaVu Sans", "", 16, 32, 18))
            return s;
        vaar::IVaarRenderer& renderer = vaar::GetRenderer();
        (void)renderer.SetVSyncEnabled(false);
        WindowWidth = OpenglWindowWidth = kWidth;
        WindowHeight = OpenglWindowHeight = kHeight;
        UI::Scaling::SetActiveTransform(UI::Scaling::ScreenOverlayTransform(kWidth, kHeight));
        std::vector<std::uint8_t> pixels(16 * 16 * 4);
        for (int b = 0; b < kBitmapCount; ++b) {
            for (std::size_t i = 0; i < pixels.size(); ++i)
                pixels[i] = static_cast<std::uint8_t>(i * 7 + static_cast<std::size_t>(b) * 31);
            auto bitmap = std::make_unique<BITMAP_t>();
            bitmap->Index = kFirstBitmap + static_cast<std::uint32_t>(b);
            bitmap->Width = 16.0f;
            bitmap->Height = 16.0f;
            bitmap->Components = 4;
            if (!Bitmaps.UploadBitmap(std::move(bitmap), pixels, 9729, 33071))
                return s;
        }
        s.text = CUIRenderText::GetInstance().Create(nullptr);
        s.ready = true;
        return s;
    }();
    return scene;
}

bool Ready(benchmark::State& state, bool needsText = false)
{
    const Scene& scene = TheScene();
    if (scene.ready && (!needsText || scene.text))
        return true;
    state.SkipWithError(scene.ready ? "the legacy text has no fonts (install fonts-dejavu-core)"
                                    : "no display with a Vulkan device (run under xvfb-run)");
    return false;
}

/// Position of quad i on the legacy 640 x 480 screen.
float LegacyX(int i)
{
    return static_cast<float>((i * 37) % 620);
}

float LegacyY(int i)
{
    return static_cast<float>((i * 53) % 460);
}

void BM_RenderBitmap(benchmark::State& state)
{
    if (!Ready(state))
        return;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    const int count = static_cast<int>(state.range(0));
    const bool bitmapPerQuad = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        renderer.BeginFrame();
        Render::Drawing::ResetLegacyState();
        BeginBitmap();
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            const int bitmap = static_cast<int>(kFirstBitmap) + (bitmapPerQuad ? i % kBitmapCount : 0);
            RenderBitmap(bitmap, LegacyX(i), LegacyY(i), 10.0f, 10.0f);
        }
        state.PauseTiming();
        EndBitmap();
        renderer.EndFrame();
        state.ResumeTiming();
    }
    state.counters["commands"] = renderer.GetFrameStats().renderCommands;
}

/// The same quads as RenderBitmap draws them, handed to the renderer
/// directly: converted, flipped and bound by the caller.
void BM_RenderQuad2D(benchmark::State& state)
{
    if (!Ready(state))
        return;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    const int count = static_cast<int>(state.range(0));
    const bool bitmapPerQuad = state.range(1) != 0;
    const float rateX = static_cast<float>(kWidth) / 640.0f;
    const float rateY = static_cast<float>(kHeight) / 480.0f;
    const std::uint32_t white = 0xFFFFFFFFu;
    for (auto _ : state) {
        state.PauseTiming();
        renderer.BeginFrame();
        Render::Drawing::ResetLegacyState();
        BeginBitmap();
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            const std::uint32_t bitmap = kFirstBitmap + (bitmapPerQuad ? static_cast<std::uint32_t>(i % kBitmapCount) : 0);
            const float x = LegacyX(i) * rateX;
            const float top = static_cast<float>(kHeight) - LegacyY(i) * rateY;
            const float w = 10.0f * rateX;
            const float h = 10.0f * rateY;
            const vaar::Vertex2D quad[4] = {{x, top, 0, 0, white},
                                            {x, top - h, 0, 1, white},
                                            {x + w, top - h, 1, 1, white},
                                            {x + w, top, 1, 0, white}};
            renderer.RenderQuad2D(quad, bitmap);
        }
        state.PauseTiming();
        EndBitmap();
        renderer.EndFrame();
        state.ResumeTiming();
    }
    state.counters["commands"] = renderer.GetFrameStats().renderCommands;
}

void BitmapCases(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond)->Iterations(200);
}

BENCHMARK(BM_RenderBitmap)->Apply(BitmapCases);
BENCHMARK(BM_RenderQuad2D)->Apply(BitmapCases);

std::vector<std::wstring> Labels(int distinct)
{
    std::vector<std::wstring> labels;
    for (int i = 0; i < distinct; ++i)
        labels.push_back(L"Level " + std::to_wstring(i * 7 + 3) + L" Guard");
    return labels;
}

void DrawLabels(const std::vector<std::wstring>& labels, int count)
{
    CUIRenderText& text = CUIRenderText::GetInstance();
    for (int i = 0; i < count; ++i) {
        const std::wstring& label = labels[static_cast<std::size_t>(i) % labels.size()];
        text.RenderText(static_cast<int>(LegacyX(i)), static_cast<int>(LegacyY(i)), label.c_str(), 0, 0, 1);
    }
}

/// 300 labels a frame; arguments: distinct strings among them, and whether
/// the text cache starts each frame empty (cold) or as the last frame left
/// it (warm).
void BM_Labels(benchmark::State& state)
{
    if (!Ready(state, true))
        return;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    constexpr int kLabels = 300;
    const std::vector<std::wstring> labels = Labels(static_cast<int>(state.range(0)));
    const bool cold = state.range(1) != 0;
    CUIRenderText& text = CUIRenderText::GetInstance();
    text.SetTextColor(255, 255, 255, 255);
    // One frame first, so that the glyphs are in the engine's atlas either way.
    renderer.BeginFrame();
    DrawLabels(labels, kLabels);
    renderer.EndFrame();
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) {
            text.Release();
            (void)text.Create(nullptr);
            text.SetTextColor(255, 255, 255, 255);
        }
        renderer.BeginFrame();
        BeginBitmap();
        state.ResumeTiming();
        DrawLabels(labels, kLabels);
        state.PauseTiming();
        EndBitmap();
        renderer.EndFrame();
        state.ResumeTiming();
    }
    state.counters["commands"] = renderer.GetFrameStats().renderCommands;
}

BENCHMARK(BM_Labels)
    ->Args({150, 0})
    ->Args({150, 1})
    ->Args({300, 0})
    ->Args({300, 1})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(100);

}  // namespace
