// "world load": a generated full-size world (the 256 x 256 sample terrain,
// 160 object models, 2,000 objects) loaded through its 17 steps as the
// scenes load it. Reports the whole load and the longest single step, which
// the map change loader has to fit into its 33 ms frame budget.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Core/Platform/Dialogs.h"
#include "Core/Shell/SceneState.h"
#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Data/Loading/LoadData.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Models/ModelTable.h"
#include "Render/Textures/BitmapUploadPaths.h"
#include "Render/Textures/GlobalBitmap.h"
#include "SampleModels.h"
#include "SampleObjects.h"
#include "SampleTerrain.h"
#include "SampleTextures.h"
#include "World/MapManager/MapManager.h"

namespace {

namespace Sample = Tools::SampleData;

constexpr int kModelSlots = 160;
constexpr int kObjects = 2000;

class FullSizeWorld {
public:
    FullSizeWorld()
    {
        m_root = std::filesystem::temp_directory_path() / "vaar-world-load-bench";
        std::filesystem::create_directories(m_root);
        std::filesystem::copy_file(std::filesystem::path(VAAR_SAMPLE_DATA_DIR) / "deployment.cfg",
                                   m_root / "deployment.cfg", std::filesystem::copy_options::overwrite_existing);
        std::vector<std::string> problems;
        const auto keys = Render::Models::ReadModelFileKeys(Data::Deployment::LoadDeploymentConfig(m_root, problems));
        (void)Sample::WriteSampleTextures(m_root);
        (void)Sample::WriteSampleTerrain(m_root);
        (void)Sample::WriteSampleObjectModels(m_root, keys, Sample::kSampleFilesFolder, kModelSlots);
        // 2,000 objects of every model type on a grid over the middle of the map.
        std::vector<Sample::SampleObject> objects;
        for (int i = 0; i < kObjects; ++i) {
            const float x = 2000.0f + static_cast<float>(i % 50) * 440.0f;
            const float y = 2000.0f + static_cast<float>(i / 50) * 540.0f;
            objects.push_back({i % kModelSlots, x, y, static_cast<float>(i * 37 % 360), 1.0f});
        }
        (void)Sample::WriteSampleObjectFile(m_root, Sample::kSampleFilesFolder, objects);

        std::filesystem::current_path(m_root);
        Data::Deployment::SetCurrent(Data::Deployment::LoadDeploymentConfig(m_root, problems));
        Render::Models::SetCurrentModelFileKeys(keys);
        Content::Mount(m_root);
        Render::Sprites::SetGpuUploadsSkipped(true);
        AllocateModelSlots();
        Core::Platform::SetDialogPresenter(
            [](const Core::Platform::ErrorDialogRequest&) { return Core::Platform::ErrorDialogChoice::Quit; });
        SceneFlag = 5;
    }

    ~FullSizeWorld()
    {
        gMapManager.DeleteObjects();
        DestroyModelSlots();
        Bitmaps.UnloadAllImages();
        gLoadData.ResetForTests();
        Content::Unmount();
        Core::Platform::SetDialogPresenter(nullptr);
    }

private:
    std::filesystem::path m_root;
};

void WorldLoad(benchmark::State& state)
{
    static FullSizeWorld world;
    double longest = 0.0;
    std::size_t longestStep = 0;
    double total = 0.0;
    for (auto _ : state) {
        gMapManager.WorldActive = Sample::kSampleWorld;
        const auto steps = gMapManager.LoadWorldSteps(Sample::kSampleWorld);
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const auto before = std::chrono::steady_clock::now();
            steps[i]();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
            if (ms > longest) {
                longest = ms;
                longestStep = i + 1;
            }
        }
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["total_ms"] = total / static_cast<double>(state.iterations());
    state.counters["longest_step_ms"] = longest;
    state.counters["longest_step"] = static_cast<double>(longestStep);
    state.counters["budget_ms"] = 33.0;
    state.SetLabel(longest <= 33.0 ? "longest step within the 33 ms budget" : "longest step over the 33 ms budget");
}
BENCHMARK(WorldLoad)->Name("world load")->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
