// Writing a large data file: printing and folding chosen members, and the
// repeated-key search readers run over the raw text.

#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "Data/Json/JsonLayout.h"
#include "Data/Json/RepeatedKeys.h"

namespace {

nlohmann::ordered_json LargeDocument()
{
    nlohmann::ordered_json document = {{"formatVersion", 1}};
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (int i = 0; i < 2000; ++i) {
        items.push_back({{"index", i},
                         {"name", {{"en", "Item " + std::to_string(i)}, {"de", "Gegenstand"}}},
                         {"tags", {"weapon", "sword", "twoHanded"}},
                         {"values", {{"min", i}, {"max", i * 2}}}});
    }
    document["items"] = std::move(items);
    return document;
}

void BM_PrintAndFold(benchmark::State& state)
{
    const nlohmann::ordered_json document = LargeDocument();
    for (auto _ : state) {
        std::string text = Data::Items::Json::PrintDocument(document);
        text = Data::Items::Json::PutListsOnOneLine(text, "tags");
        text = Data::Items::Json::PutObjectsOnOneLine(text, "values");
        text = Data::Items::Json::PutObjectsOnOneLine(text, "name");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_PrintAndFold);

void BM_FindRepeatedKeys(benchmark::State& state)
{
    const std::string text = LargeDocument().dump(2);
    for (auto _ : state)
        benchmark::DoNotOptimize(Data::Items::Json::FindRepeatedKeys(text, "items"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_FindRepeatedKeys);

}  // namespace
