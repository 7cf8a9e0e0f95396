// Reading the monster model table (a model for every named slot of the 517
// places: 680-896 and 1081-1196) and a sound set file of 200 sets, each
// against the JSON library's own parse of the same bytes: what checking
// every key, list and name costs on top of parsing.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "Data/Monsters/ModelFile/MonsterModelsJson.h"
#include "Data/Monsters/MonsterModelNames.h"
#include "Data/Monsters/SoundFile/MonsterSoundsJson.h"

namespace {

using namespace Data::Monsters;

std::string GeneratedModelsFile()
{
    std::vector<MonsterModelDefinition> definitions;
    for (int slot = 680; slot <= 1196; ++slot) {
        const auto name = GetMonsterModelSymbol(slot);
        if (name.empty()) {
            continue;
        }
        MonsterModelDefinition d;
        d.slot = std::string(name);
        d.load.file = "Data/Monster/Model" + std::to_string(slot) + ".bmd";
        d.load.textureFolders = {"Monster", "Monster/Shared"};
        d.load.animationSpeeds = {{0, 0.25F}, {2, 0.4F}, {3, 0.33F}};
        d.load.holdLastFrame = std::vector<int>{6};
        d.textureNames = {{0, "skin" + std::to_string(slot) + ".jpg"}};
        d.headBone = slot % 20;
        d.noneBlendMeshes = {1};
        d.cues = {{"swing", 3, {2.0F, 5.0F}}, {"step", 2, {1.0F, 2.0F}}};
        d.timers = {{"breath", 0, 800}};
        d.namedBones = {{"hand", 12}, {"head", 20}};
        d.bitmaps = {{"Monster/glow" + std::to_string(slot) + ".tga", "BITMAP_ROBE+5", true, false}};
        d.body.min = std::array<float, 3>{-40.0F, -40.0F, 0.0F};
        d.body.max = std::array<float, 3>{40.0F, 40.0F, 150.0F};
        d.body.linkBones = std::vector<int>{5, 9};
        definitions.push_back(std::move(d));
    }
    return WriteMonsterModelsJson(definitions);
}

std::string GeneratedSoundsFile()
{
    std::vector<MonsterSoundSet> sets;
    for (int i = 0; i < 200; ++i) {
        MonsterSoundSet set;
        set.name = "set" + std::to_string(i);
        for (int s = 0; s < 4; ++s) {
            set.sounds.push_back(
                MonsterSound{"Data/Sound/m" + std::to_string(i) + "_" + std::to_string(s) + ".wav", "", 2, true, ""});
        }
        MonsterSoundEvent attack;
        attack.on = {MonsterSoundMoment::Attack};
        attack.pick = MonsterSoundDraw::Rand;
        attack.sounds = {set.sounds[0].file, set.sounds[1].file};
        MonsterSoundEvent swing;
        swing.cues = {"swing"};
        swing.chance = MonsterSoundChance{3, MonsterSoundDraw::RandFps};
        swing.sounds = {set.sounds[2].file};
        MonsterSoundEvent walk;
        walk.during = {2};
        walk.sounds = {set.sounds[3].file};
        set.soundEvents = {attack, swing, walk};
        sets.push_back(std::move(set));
    }
    return WriteMonsterSoundsJson(sets);
}

void BM_MonsterModelsJsonRead(benchmark::State& state)
{
    const std::string text = GeneratedModelsFile();
    for (auto _ : state) {
        std::vector<MonsterModelDefinition> definitions;
        std::vector<Data::Items::ItemDataIssue> issues;
        ReadMonsterModelsJson(text, "Models.json", definitions, issues);
        benchmark::DoNotOptimize(definitions.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MonsterModelsJsonRead)->Unit(benchmark::kMillisecond);

void BM_MonsterModelsJsonRawParse(benchmark::State& state)
{
    const std::string text = GeneratedModelsFile();
    for (auto _ : state) {
        auto document = nlohmann::ordered_json::parse(text, nullptr, false);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MonsterModelsJsonRawParse)->Unit(benchmark::kMillisecond);

void BM_MonsterSoundsJsonRead(benchmark::State& state)
{
    const std::string text = GeneratedSoundsFile();
    for (auto _ : state) {
        std::vector<MonsterSoundSet> sets;
        std::vector<Data::Items::ItemDataIssue> issues;
        ReadMonsterSoundsJson(text, "Sounds.json", sets, issues);
        benchmark::DoNotOptimize(sets.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MonsterSoundsJsonRead)->Unit(benchmark::kMillisecond);

void BM_MonsterSoundsJsonRawParse(benchmark::State& state)
{
    const std::string text = GeneratedSoundsFile();
    for (auto _ : state) {
        auto document = nlohmann::ordered_json::parse(text, nullptr, false);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MonsterSoundsJsonRawParse)->Unit(benchmark::kMillisecond);

}  // namespace
