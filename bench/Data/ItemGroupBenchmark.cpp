// Reading an item group file of 512 items against the JSON library's own
// parse of the same bytes: what checking every value and building the
// definitions costs on top of parsing.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "Data/Items/ItemGroupJson.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

std::string FullGroupFile()
{
    std::vector<ItemDefinition> items;
    for (int number = 0; number < ItemsPerGroup; ++number) {
        ItemDefinition item;
        item.group = 0;
        item.number = number;
        item.name.Set("en", "Bench Blade " + std::to_string(number));
        item.name.Set("de", "Messklinge " + std::to_string(number));
        item.nameForms.Set("pl", "gen", "Ostrza " + std::to_string(number));
        item.tags.Add(ItemTag{34});
        item.options = {"luckOption", "skillOption"};
        ItemDescriptionLine line;
        line.text.Set("en", "Edge {bonus} sharper");
        line.text.Set("de", "Schneide {bonus} schärfer");
        line.values = {{"bonus", "table:blade"}};
        line.when = {TooltipCondition{"durability"}};
        line.color = ItemTextColor{1};
        line.firstLevel = 3;
        item.description = {line, line};
        item.width = 1;
        item.height = 4;
        item.slot = ItemSlot::MainHand;
        item.weaponKind = WeaponKind::Sword;
        item.durability = 30;
        item.damageMin = static_cast<std::uint16_t>(number);
        item.damageMax = static_cast<std::uint16_t>(number + 10);
        item.attackSpeed = 20;
        item.buyPrice = number * 100;
        item.requirements = {static_cast<std::uint16_t>(number), 40, 20, 0, 0, 0};
        item.classRequirements = {1, 0, 0, 1, 0, 0, 0, 0};
        items.push_back(item);
    }
    return WriteItemGroupJson(0, items);
}

void BM_ReadItemGroupJson(benchmark::State& state)
{
    const std::string text = FullGroupFile();
    for (auto _ : state) {
        std::vector<ItemDefinition> items;
        std::vector<ItemDataIssue> issues;
        ReadItemGroupJson(text, "Group00_Sword.json", items, issues);
        if (items.size() != ItemsPerGroup || !issues.empty())
            state.SkipWithError("the generated file did not read cleanly");
        benchmark::DoNotOptimize(items.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadItemGroupJson)->Unit(benchmark::kMillisecond);

void BM_ParseItemGroupJsonOnly(benchmark::State& state)
{
    const std::string text = FullGroupFile();
    for (auto _ : state) {
        auto document = nlohmann::ordered_json::parse(text, nullptr, false, false);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseItemGroupJsonOnly)->Unit(benchmark::kMillisecond);

}  // namespace
