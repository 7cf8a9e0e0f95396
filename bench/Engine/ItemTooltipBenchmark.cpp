// "Item tooltip rows": writing the twelve rows of a full item tooltip for
// 1,000 items into 100-character rows, once through the compiled tooltip
// texts (compiled before the timing, as the cache holds them in the game)
// and once through a wide printf of the same rows with the same numbers.
// Writing the compiled texts allocates nothing.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cwchar>
#include <string>
#include <vector>

#include "Data/Items/ItemAttribute.h"
#include "Engine/Items/ItemTooltipText.h"
#include "Engine/Items/TooltipValues.h"
#include "Engine/Object/CharacterMachine.h"
#include "Gameplay/CharacterStats/ItemRecord.h"

namespace {

constexpr int kItems = 1000;
constexpr std::size_t kRow = 100;

const std::array<std::string, 12> kRows = {
    "{name} +{level}",
    "Damage: {damageMin} ~ {damageMax}",
    "Defense: {defense}",
    "Attack speed: {attackSpeed}",
    "Durability: [{durability}/{maxDurability}]",
    "Required level: {requiredLevel}",
    "Required strength: {requiredStrength}",
    "Required dexterity: {requiredDexterity}",
    "Ice resistance +{iceResistance}",
    "Walk speed: {walkSpeed}",
    "Magic power: {magicPower}",
    "Excellent: {excellentFlags}",
};

struct Items {
    std::vector<ITEM_ATTRIBUTE> table = std::vector<ITEM_ATTRIBUTE>(8192);
    std::vector<ItemTooltipValues> values;
    std::vector<int> levels;

    Items()
    {
        ItemAttribute = table.data();
        Engine::Object::CreateCharacterMachine();
        for (int i = 0; i < kItems; ++i) {
            const int type = i * 7 % 4096;
            ITEM_ATTRIBUTE& record = table[static_cast<std::size_t>(type)];
            std::swprintf(record.name, 50, L"Blade of zud %d", i);
            record.durability = static_cast<std::uint8_t>(20 + i % 200);
            record.resistances[0] = 1;
            tagITEM item;
            item.Type = static_cast<std::int16_t>(type);
            item.Level = i % 16;
            item.Durability = static_cast<std::uint8_t>(i % 250);
            item.DamageMin = static_cast<std::uint16_t>(10 + i % 90);
            item.DamageMax = static_cast<std::uint16_t>(100 + i % 900);
            item.Defense = static_cast<std::uint16_t>(i % 300);
            item.RequireLevel = static_cast<std::uint16_t>(i % 400);
            item.RequireStrength = static_cast<std::uint16_t>(i * 3 % 1000);
            item.RequireDexterity = static_cast<std::uint16_t>(i * 5 % 1000);
            item.MagicPower = static_cast<std::uint16_t>(i % 77);
            item.ExcellentFlags = static_cast<std::uint8_t>(i % 64);
            values.push_back(Engine::Items::TooltipValues::ComputeItemTooltipValues(
                item, Engine::Items::TooltipValues::TooltipValueScope::All));
            levels.push_back(item.Level);
        }
    }
};

Items& TheItems()
{
    static Items items;
    return items;
}

void BM_ItemTooltipRowsCompiled(benchmark::State& state)
{
    Items& items = TheItems();
    std::array<const Engine::Items::TooltipText::Compiled*, kRows.size()> compiled{};
    for (std::size_t r = 0; r < kRows.size(); ++r)
        compiled[r] = &Engine::Items::TooltipText::Compile(kRows[r], {}, nullptr, "en", "en");
    std::array<wchar_t, kRow> row{};
    for (auto _ : state) {
        std::size_t characters = 0;
        for (int i = 0; i < kItems; ++i)
            for (const Engine::Items::TooltipText::Compiled* text : compiled)
                characters += Engine::Items::TooltipText::Write(*text, items.levels[static_cast<std::size_t>(i)],
                                                                items.values[static_cast<std::size_t>(i)],
                                                                row.data(), row.size());
        benchmark::DoNotOptimize(characters);
    }
    state.SetItemsProcessed(state.iterations() * kItems * static_cast<std::int64_t>(kRows.size()));
}
BENCHMARK(BM_ItemTooltipRowsCompiled)->Unit(benchmark::kMicrosecond);

void BM_ItemTooltipRowsWidePrintf(benchmark::State& state)
{
    Items& items = TheItems();
    std::array<wchar_t, kRow> row{};
    for (auto _ : state) {
        std::size_t characters = 0;
        for (int i = 0; i < kItems; ++i) {
            const ItemTooltipValues& v = items.values[static_cast<std::size_t>(i)];
            const int level = items.levels[static_cast<std::size_t>(i)];
            const auto put = [&](int written) { characters += written > 0 ? static_cast<std::size_t>(written) : 0; };
            put(std::swprintf(row.data(), kRow, L"%ls +%d", v.attribute->name, level));
            put(std::swprintf(row.data(), kRow, L"Damage: %d ~ %d", v.damageMin, v.damageMax));
            put(std::swprintf(row.data(), kRow, L"Defense: %d", v.defense));
            put(std::swprintf(row.data(), kRow, L"Attack speed: %d", v.attackSpeed));
            put(std::swprintf(row.data(), kRow, L"Durability: [%d/%d]", v.durability, v.maxDurability));
            put(std::swprintf(row.data(), kRow, L"Required level: %d", v.requirements[0].required));
            put(std::swprintf(row.data(), kRow, L"Required strength: %d", v.requirements[1].required));
            put(std::swprintf(row.data(), kRow, L"Required dexterity: %d", v.requirements[2].required));
            put(std::swprintf(row.data(), kRow, L"Ice resistance +%d", v.resistances[0]));
            put(std::swprintf(row.data(), kRow, L"Walk speed: %d", v.walkSpeed));
            put(std::swprintf(row.data(), kRow, L"Magic power: %d", v.magicPower));
            put(std::swprintf(row.data(), kRow, L"Excellent: %d", v.excellentFlags));
        }
        benchmark::DoNotOptimize(characters);
    }
    state.SetItemsProcessed(state.iterations() * kItems * static_cast<std::int64_t>(kRows.size()));
}
BENCHMARK(BM_ItemTooltipRowsWidePrintf)->Unit(benchmark::kMicrosecond);

}  // namespace
