// Reading a monster file of 1024 monsters with setups against the JSON
// library's own parse of the same bytes: what checking every entry, its
// attacks, variants and setup keys costs on top of parsing.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "Data/Monsters/MonsterFile/MonstersJson.h"

namespace {

using namespace Data::Monsters;

std::string GeneratedMonsterFile()
{
    std::vector<MonsterGroup> groups;
    for (std::int32_t first = 0; first < 1024; first += 4) {
        MonsterDefinition shared;
        shared.number = first;
        shared.name.Set("en", "Creature " + std::to_string(first));
        shared.name.Set("de", "Wesen " + std::to_string(first));
        shared.kind = first % 16 == 0 ? MonsterKind::Npc : MonsterKind::Monster;
        shared.model = first % 8 == 0 ? "MONSTER_MODEL_HOUND" : "MONSTER_MODEL_LICH";
        shared.soundSet = "set" + std::to_string(first / 4);
        MonsterAttacks attacks;
        attacks.skills = {{first % 100, 4}, {200 + first % 50, 5}};
        attacks.otherwise = {3, 8};
        shared.attacks = attacks;
        MonsterMapVariant variant;
        variant.maps = {{first % 200, 0}};
        variant.setup.scale = 1.5F;
        shared.mapVariants.push_back(variant);
        shared.setup.scale = 1.1F;
        shared.setup.pkColor = 3;
        shared.setup.equipment.helm = MonsterItem{7, first % 50, 9, 0, "", ""};
        shared.setup.equipment.weapons[0] = MonsterItem{0, first % 30, 0, 1, "", ""};
        MonsterSpawnEffect joint;
        joint.typeName = "BITMAP_JOINT_THUNDER";
        joint.offset = std::array<float, 3>{0.0F, 0.0F, 50.0F};
        shared.setup.spawnEffects.push_back(joint);
        shared.setup.boundingBoxMax = std::array<float, 3>{40.0F, 40.0F, 120.0F};
        if (shared.kind == MonsterKind::Npc) {
            MonsterTalkBlock dialog;
            dialog.dialog.title.Set("en", "Keeper");
            dialog.dialog.lines = {Data::LocalizedString("Welcome"), Data::LocalizedString("Enter?")};
            dialog.dialog.ok = MonsterTalkOk{"enterRefuge", "combo", {"done"}, 1000, Data::LocalizedString("No")};
            shared.setup.onTalk.push_back(dialog);
        }
        MonsterGroup group;
        group.sharedValues = shared;
        for (std::int32_t number = first; number < first + 4; ++number) {
            MonsterDefinition entry = shared;
            entry.number = number;
            if (number % 2 == 1) {
                entry.setup.outline = 0.5F;
                entry.maps = {{number % 100, 0}};
            }
            group.numbers.push_back(std::move(entry));
        }
        groups.push_back(std::move(group));
    }
    return WriteMonstersJson(groups);
}

void BM_MonstersJsonRead(benchmark::State& state)
{
    const std::string text = GeneratedMonsterFile();
    for (auto _ : state) {
        std::vector<MonsterGroup> groups;
        std::vector<Data::Items::ItemDataIssue> issues;
        ReadMonstersJson(text, "Monsters.json", groups, issues);
        benchmark::DoNotOptimize(groups.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MonstersJsonRead)->Unit(benchmark::kMillisecond);

void BM_MonstersJsonRawParse(benchmark::State& state)
{
    const std::string text = GeneratedMonsterFile();
    for (auto _ : state) {
        auto document = nlohmann::ordered_json::parse(text, nullptr, false);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MonstersJsonRawParse)->Unit(benchmark::kMillisecond);

}  // namespace
