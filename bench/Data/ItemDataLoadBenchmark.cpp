// The whole item data load (CItemDataHandler::Load: every item group file,
// the stats, tooltip, name case, ground label and option files, every check,
// the item database build and the legacy table) over a generated data folder
// of 16 full groups, against the JSON library's own parse of the same bytes.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "Data/Content/Content.h"
#include "Data/ItemData/ItemDataHandler.h"
#include "Data/Items/GroundLabelFile.h"
#include "Data/Items/ItemAttribute.h"
#include "Data/Items/ItemGroupJson.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

constexpr int ItemsPerBenchGroup = 256;

struct BenchFolder {
    std::filesystem::path root;
    std::vector<std::string> groupTexts;
    std::unique_ptr<ITEM_ATTRIBUTE[]> table = std::make_unique<ITEM_ATTRIBUTE[]>(ItemTypeCount);
};

void Put(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

const BenchFolder& Folder()
{
    static const BenchFolder folder = [] {
        BenchFolder bench;
        bench.root = std::filesystem::temp_directory_path() / "vaar-item-data-bench";
        std::filesystem::remove_all(bench.root);
        for (int group = 0; group < ItemGroupCount; ++group) {
            std::vector<ItemDefinition> items;
            for (int number = 0; number < ItemsPerBenchGroup; ++number) {
                ItemDefinition item;
                item.group = group;
                item.number = number;
                item.name.Set("en", "Bench item " + std::to_string(number));
                item.name.Set("de", "Testgegenstand " + std::to_string(number));
                item.width = 1;
                item.height = 2;
                item.durability = 30;
                item.level = static_cast<std::uint16_t>(number % 100);
                ItemDescriptionLine line;
                line.text.Set("en", "Reach +{level}");
                line.text.Set("de", "Reichweite +{level}");
                item.description.push_back(line);
                items.push_back(std::move(item));
            }
            bench.groupTexts.push_back(WriteItemGroupJson(group, items));
            Put(bench.root / "Data/Items" / GetItemGroupFileName(group), bench.groupTexts.back());
        }
        Put(bench.root / "Data/Items/Stats/ItemStats.json", R"({"formatVersion": 1, "tables": [], "default": {}})");
        Put(bench.root / "Data/Items/Tooltips/Tooltip.json",
            R"({"formatVersion": 2, "layouts": [{"name": "default", "lines": [{"section": "description"}]}]})");
        Put(bench.root / "Data/Items/Tooltips/GroundLabels.json", WriteGroundLabelsJson({}));
        Put(bench.root / "Data/Items/Tooltips/OptionTexts.json", R"({"formatVersion": 1, "texts": {}})");
        Put(bench.root / "Data/Items/Options/Luck.json", R"({"formatVersion": 1, "definitions": []})");
        ItemAttribute = bench.table.get();
        return bench;
    }();
    return folder;
}

void BM_ItemDataLoad(benchmark::State& state)
{
    const BenchFolder& folder = Folder();
    Content::Mount(folder.root);
    std::size_t bytes = 0;
    for (const std::string& text : folder.groupTexts)
        bytes += text.size();
    for (auto _ : state) {
        std::string error;
        if (!CItemDataHandler::GetInstance().Load(error))
            state.SkipWithError("the generated data folder did not load");
    }
    Content::Unmount();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_ItemDataLoad)->Unit(benchmark::kMillisecond);

void BM_ItemDataParseOnly(benchmark::State& state)
{
    const BenchFolder& folder = Folder();
    std::size_t bytes = 0;
    for (const std::string& text : folder.groupTexts)
        bytes += text.size();
    for (auto _ : state) {
        for (const std::string& text : folder.groupTexts) {
            auto document = nlohmann::ordered_json::parse(text, nullptr, false, false);
            benchmark::DoNotOptimize(document);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_ItemDataParseOnly)->Unit(benchmark::kMillisecond);

}  // namespace
