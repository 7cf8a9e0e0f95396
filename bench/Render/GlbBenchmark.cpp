// GLB replacements: LoadGlbIntoBmd on a file of about 3.7 MB (a skin of 60
// joints, three primitives of 20,000 weighted vertices, a clip per action)
// against tinygltf's parse of the same bytes alone; both per byte.
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <tiny_gltf.h>

#include "Render/Models/Gltf/GlbLoader.h"
#include "Render/Models/Gltf/GlbTestWriter.h"
#include "Render/Models/Gltf/Internal/GlbLoaderState.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ZzzBMD.h"

namespace {

using namespace vaar::test;

constexpr int kJoints = 60;
constexpr int kVertices = 20000;

std::vector<JointSpec> Joints()
{
    std::vector<JointSpec> joints = {{"Bip01", -1, {}}, {"Bip01 Head", 0, {0, 2, 0}}};
    for (int j = 2; j < kJoints; ++j)
        joints.push_back({"joint" + std::to_string(j), j - 1, {0, 1, 0}});
    return joints;
}

const std::vector<std::uint8_t>& File()
{
    static const std::vector<std::uint8_t> bytes = [] {
        GlbScene scene;
        const auto joints = Joints();
        AddSkin(scene, joints);
        std::vector<PrimitiveSpec> primitives(3);
        for (PrimitiveSpec& p : primitives) {
            for (int v = 0; v < kVertices; ++v) {
                const auto x = static_cast<float>(v % 200);
                const auto y = static_cast<float>(v / 200);
                p.positions.push_back({x, y, 0});
                const auto joint = static_cast<std::uint32_t>(v % kJoints);
                p.joints.push_back({joint, (joint + 1) % kJoints, 0, 0});
                p.weights.push_back({0.75f, 0.25f, 0, 0});
            }
            for (std::uint32_t t = 0; t + 2 < kVertices; ++t)
                p.indices.insert(p.indices.end(), {t, t + 1, t + 2});
        }
        AddMeshNode(scene, primitives);
        for (const char* clip : {"action00", "action01"}) {
            std::vector<ChannelSpec> channels;
            for (int j = 0; j < kJoints; ++j)
                channels.push_back({j, "rotation", {0, 0.5f, 1}, {0, 0, 0, 1, 0, 0.1f, 0, 0.995f, 0, 0, 0, 1}});
            AddAnimation(scene, clip, channels);
        }
        return scene.Glb();
    }();
    return bytes;
}

void BM_LoadGlbIntoBmd(benchmark::State& state)
{
    const auto& bytes = File();
    const ModelRecipe recipe = SmallModel();
    BMD model;
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        BuildModel(recipe, model);
        state.ResumeTiming();
        const bool loaded =
            Render::Models::Gltf::Internal::LoadGlbBytesIntoBmd(model, bytes, "bench.glb", {}, error, {});
        if (!loaded) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(model.GltfModel);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadGlbIntoBmd)->Unit(benchmark::kMillisecond);

void BM_TinyGltfParseOnly(benchmark::State& state)
{
    const auto& bytes = File();
    for (auto _ : state) {
        tinygltf::TinyGLTF reader;
        tinygltf::Model model;
        std::string error;
        std::string warning;
        const bool parsed = reader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(),
                                                        static_cast<unsigned int>(bytes.size()), "");
        if (!parsed) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(model);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_TinyGltfParseOnly)->Unit(benchmark::kMillisecond);

}  // namespace
