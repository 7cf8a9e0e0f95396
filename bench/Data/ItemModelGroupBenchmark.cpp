// Reading an item model group file of 512 models against the JSON library's
// own parse of the same bytes: what checking every value, the blocks and
// the paths and building the definitions costs on top of parsing.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "Data/Items/Models/ItemModelFiles.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

constexpr int ModelsPerFile = 512;

std::string FullModelGroupFile()
{
    std::vector<ItemModelDefinition> models;
    for (int number = 0; number < ModelsPerFile; ++number) {
        ItemModelDefinition model;
        model.group = 0;
        model.number = number;
        if (number % 8 == 7) {
            model.model = "BenchShaft";
        } else {
            model.file = "Item/BenchBlade" + std::to_string(number) + ".bmd";
            model.textureFolders = {"Item", "Item/Texture"};
            model.noneBlendMeshes = {1};
            model.meshNames = {{0, "Blade"}, {1, "Hilt"}};
        }
        model.inventory.offset = {0.0, 0.1 * (number % 5), 0.0};
        model.inventory.scale = 0.003;
        model.ground.scale = 0.8;
        model.glow.level = std::array<std::int32_t, 16>{0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
        model.glow.meshes.meshes = {0};
        model.glow.color = "red";
        model.material.specular = 0.25;
        model.renderStyle = "frost";
        model.renderStyleValues = {{"color", "[1,0.5,0]"}, {"speed", "2.5"}};
        models.push_back(model);
    }
    return WriteItemModelGroupJson(0, models);
}

void BM_ReadItemModelGroupJson(benchmark::State& state)
{
    const std::string text = FullModelGroupFile();
    for (auto _ : state) {
        std::vector<ItemModelDefinition> models;
        std::vector<ItemDataIssue> issues;
        ReadItemModelGroupJson(text, "Group00_Sword.json", models, issues);
        if (models.size() != ModelsPerFile || !issues.empty())
            state.SkipWithError("the generated file did not read cleanly");
        benchmark::DoNotOptimize(models.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadItemModelGroupJson)->Unit(benchmark::kMillisecond);

void BM_ParseItemModelGroupJsonOnly(benchmark::State& state)
{
    const std::string text = FullModelGroupFile();
    for (auto _ : state) {
        auto document = nlohmann::ordered_json::parse(text, nullptr, false, false);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseItemModelGroupJsonOnly)->Unit(benchmark::kMillisecond);

}  // namespace
