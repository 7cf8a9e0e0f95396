// Model files and animation: opening a model of about 1 MB in each file
// version against reading the same bytes, and animating and CPU-skinning
// 200 models a frame.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Core/Math/LegacyMath.h"
#include "Core/Platform/TextConversion.h"
#include "Data/Content/Content.h"
#include "Render/Models/BmdFileFormat.h"
#include "Render/Models/Cipher/BmdCipherWriter.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Models/ModelData.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace {

constexpr int kBones = 40;
constexpr int kKeys = 30;

Render::Models::ModelFileKeys Keys()
{
    Render::Models::ModelFileKeys keys;
    Render::Models::ScramblerKeys scrambler;
    for (std::size_t i = 0; i < 16; ++i)
        scrambler.table[i] = static_cast<std::uint8_t>(i * 41 + 3);
    keys.scrambler = scrambler;
    keys.firstStageKey = Render::Models::BmdModulusCipher::DefaultFirstStageKey();
    return keys;
}

// A body of `meshes` meshes of 600 vertices over kBones bones, one action.
void BuildModel(BMD& model, int meshes)
{
    auto data = std::make_shared<Render::Models::ModelData>();
    model.DataOwner = data;
    std::strcpy(model.Name, "bench");
    model.NumMeshes = static_cast<std::int16_t>(meshes);
    model.NumBones = kBones;
    model.NumActions = 1;
    model.Meshes = data->Allocate<_Mesh_t>(static_cast<std::size_t>(meshes));
    model.Textures = data->Allocate<char[32]>(static_cast<std::size_t>(meshes));
    model.TextureBitmaps = data->Allocate<std::int32_t>(static_cast<std::size_t>(meshes));
    model.Actions = data->Allocate<Action_t>(1);
    model.Actions[0].NumKeys = kKeys;
    model.Bones = data->Allocate<Bone_t>(kBones);
    for (int m = 0; m < meshes; ++m) {
        _Mesh_t& mesh = model.Meshes[m];
        mesh.NumVertices = mesh.NumNormals = mesh.NumTexCoords = 600;
        mesh.NumTriangles = 800;
        mesh.Vertices = data->Allocate<Vertex_t>(600);
        mesh.Normals = data->Allocate<Normal_t>(600);
        mesh.TexCoords = data->Allocate<TexCoord_t>(600);
        mesh.Triangles = data->Allocate<Triangle_t>(800);
        for (int v = 0; v < 600; ++v) {
            mesh.Vertices[v] = {static_cast<std::int16_t>(v % kBones), {std::sin(v * 0.1f), std::cos(v * 0.1f), v * 0.01f}};
            mesh.Normals[v] = {static_cast<std::int16_t>(v % kBones), {0, 0, 1}, static_cast<std::int16_t>(v)};
        }
        for (int t = 0; t < 800; ++t) {
            mesh.Triangles[t].Polygon = 3;
            for (int c = 0; c < 3; ++c)
                mesh.Triangles[t].VertexIndex[c] = static_cast<std::int16_t>((t + c) % 600);
        }
        std::strcpy(model.Textures[m], "bench.jpg");
    }
    for (int b = 0; b < kBones; ++b) {
        Bone_t& bone = model.Bones[b];
        std::snprintf(bone.Name, sizeof(bone.Name), "Bone%02d", b);
        bone.Parent = static_cast<std::int16_t>(b - 1);
        bone.Keys = data->Allocate<BoneKeys_t>(1);
        bone.Keys[0].Position = data->Allocate<float[3]>(kKeys);
        bone.Keys[0].Rotation = data->Allocate<float[3]>(kKeys);
        bone.Keys[0].Quaternion = data->Allocate<float[4]>(kKeys);
        for (int k = 0; k < kKeys; ++k) {
            bone.Keys[0].Position[k][2] = 3.0f;
            bone.Keys[0].Rotation[k][0] = 0.02f * k;
            bone.Keys[0].Rotation[k][2] = 0.01f * (k + b);
            AngleQuaternion(bone.Keys[0].Rotation[k], bone.Keys[0].Quaternion[k]);
        }
    }
    model.Loaded = true;
}

struct Files {
    std::filesystem::path folder;
    std::size_t bytes = 0;
    Files()
    {
        folder = std::filesystem::temp_directory_path() / "vaar-model-bench";
        std::filesystem::create_directories(folder);
        BMD model;
        BuildModel(model, 12);  // about 1 MB
        std::string error;
        const auto body = *Render::Models::WriteModelBody(model, error);
        bytes = body.size();
        auto write = [this](const char* name, const std::vector<std::uint8_t>& file) {
            std::ofstream(folder / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        };
        std::vector<std::uint8_t> v10 = {'B', 'M', 'D', 10};
        v10.insert(v10.end(), body.begin(), body.end());
        write("v10.bmd", v10);
        write("v12.bmd", *Render::Models::WriteVersion12File(body, Keys(), error));
        auto region = vaar::test::MakeCipherRegion(4, 2, body, body.size() + 34);
        (void)vaar::test::EncryptInPlace(region.data(), region.size(), *Keys().firstStageKey);
        std::vector<std::uint8_t> v14 = {'B', 'M', 'D', 14};
        const auto size = static_cast<std::uint32_t>(region.size());
        for (int i = 0; i < 4; ++i)
            v14.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
        v14.insert(v14.end(), region.begin(), region.end());
        write("v14.bmd", v14);
    }
};

const Files& BenchFiles()
{
    static const Files files;
    return files;
}

void BM_ReadFileOnly(benchmark::State& state)
{
    const auto path = BenchFiles().folder / "v10.bmd";
    for (auto _ : state)
        benchmark::DoNotOptimize(Content::ReadFile(path));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BenchFiles().bytes));
}
BENCHMARK(BM_ReadFileOnly);

void BM_OpenModel(benchmark::State& state)
{
    const char* names[3] = {"v10.bmd", "v12.bmd", "v14.bmd"};
    Render::Models::SetCurrentModelFileKeys(Keys());
    const std::wstring folder = Core::Platform::Utf8ToWide(BenchFiles().folder.string() + "/");
    const std::wstring file = Core::Platform::Utf8ToWide(names[state.range(0)]);
    BMD model;
    for (auto _ : state)
        if (!model.Open2(folder.c_str(), file.c_str(), true))
            state.SkipWithError("open failed");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BenchFiles().bytes));
}
BENCHMARK(BM_OpenModel)->Arg(0)->Arg(1)->Arg(2)->ArgName("version10_12_14");

void BM_Animate200(benchmark::State& state)
{
    static BMD model;
    if (!model.Loaded)
        BuildModel(model, 2);
    model.Scale = 1.0f;
    std::vector<float> bones(static_cast<std::size_t>(kMaxBones) * 12);
    auto* matrices = reinterpret_cast<BoneMatrix34*>(bones.data());
    const float angles[3] = {0, 0, 45};
    const float head[2] = {};
    float frame = 0.0f;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            frame = std::fmod(frame + 0.37f, static_cast<float>(kKeys));
            model.Animation(matrices, frame, frame - 1.0f, 0, angles, head, false, true, nullptr, 0, kMaxBones);
            if (state.range(0) != 0) {
                model.TransformCheap(matrices);
                model.EnsureCpuVertices(-1);
                model.EnsureCpuNormals(-1);
            }
        }
        benchmark::DoNotOptimize(VertexTransform[0][0][0]);
    }
}
BENCHMARK(BM_Animate200)->Arg(0)->Arg(1)->ArgName("skin");

}  // namespace
