#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "Data/Content/ContentStore.h"

namespace {

// A data root with one folder of many small files, as a texture folder is:
// texture decode workers look names up in it, mostly in another letter case
// than the files on disk.
class TextureFolder {
public:
    TextureFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vaar-bench.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        root = pattern;
        std::filesystem::create_directories(root / "Data" / "Object1");
        for (int i = 0; i < kFiles; ++i)
            std::ofstream(root / "Data" / "Object1" / ("Texture" + std::to_string(i) + ".OZJ")) << "bytes";
    }
    ~TextureFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    static constexpr int kFiles = 2000;
    std::filesystem::path root;
};

TextureFolder& Folder()
{
    static TextureFolder folder;
    return folder;
}

void BM_ReadExactName(benchmark::State& state)
{
    Content::Store store(Folder().root);
    int i = 0;
    for (auto _ : state) {
        const std::string name = "Data/Object1/Texture" + std::to_string(i++ % TextureFolder::kFiles) + ".OZJ";
        benchmark::DoNotOptimize(store.ReadFile(name));
    }
}
BENCHMARK(BM_ReadExactName)->Threads(1)->Threads(4);

void BM_ReadFoldedName(benchmark::State& state)
{
    Content::Store store(Folder().root);
    int i = 0;
    for (auto _ : state) {
        const std::string name = "data\\object1\\texture" + std::to_string(i++ % TextureFolder::kFiles) + ".ozj";
        benchmark::DoNotOptimize(store.ReadFile(name));
    }
}
BENCHMARK(BM_ReadFoldedName)->Threads(1)->Threads(4);

}  // namespace
