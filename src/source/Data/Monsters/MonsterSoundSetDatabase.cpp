#include "Data/Monsters/MonsterSoundSetDatabase.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "Data/Monsters/MonsterDatabase.h"
#include "Data/Monsters/MonsterMapVariants.h"
#include "Data/Monsters/MonsterModelNames.h"

namespace Data::Monsters {

MonsterSoundSetDatabase& MonsterSoundSetDatabase::GetInstance()
{
    static MonsterSoundSetDatabase database;
    return database;
}

void MonsterSoundSetDatabase::Build(std::span<const MonsterSoundSet> sets)
{
    setsByName.clear();
    for (const auto& set : sets) {
        setsByName.insert_or_assign(set.name, set);
    }
    ++buildCount;
}

const MonsterSoundSet* MonsterSoundSetDatabase::Find(std::string_view name) const
{
    const auto found = setsByName.find(name);
    return found == setsByName.end() ? nullptr : &found->second;
}

std::vector<const MonsterSoundSet*> MonsterSoundSetDatabase::GetAll() const
{
    std::vector<const MonsterSoundSet*> all;
    all.reserve(setsByName.size());
    for (const auto& [name, set] : setsByName) {
        all.push_back(&set);
    }
    return all;
}

namespace SoundSetLinks {
namespace {

struct Look {
    int modelSlot = 0;
    const MonsterSoundSet* set = nullptr;
};

struct Links {
    bool isBuilt = false;
    const MonsterDatabase* monstersSeen = nullptr;
    const MonsterSoundSetDatabase* setsSeen = nullptr;
    std::uint32_t monsterCounterSeen = 0;
    int setCounterSeen = 0;
    std::array<std::vector<Look>, MonsterDatabase::kNumberCount> looksByMonster;
    std::unordered_map<int, std::vector<int>> monstersBySlot;
};

Links& Table()
{
    static Links links;
    return links;
}

void AddLook(Links& links, const MonsterSoundSetDatabase& sets, const MonsterDefinition& definition, int number,
             const std::string& model)
{
    const auto slot = FindMonsterModelReference(model);
    if (!slot) {
        return;
    }
    auto& looks = links.looksByMonster[static_cast<std::size_t>(number)];
    if (std::any_of(looks.begin(), looks.end(), [&](const Look& look) { return look.modelSlot == *slot; })) {
        return;
    }
    const std::string& setName = GetSoundSetWithModel(definition, *slot);
    looks.push_back({*slot, setName.empty() ? nullptr : sets.Find(setName)});
    links.monstersBySlot[*slot].push_back(number);
}

const Links& Current(const MonsterDatabase& monsters, const MonsterSoundSetDatabase& sets)
{
    Links& links = Table();
    if (links.isBuilt && links.monstersSeen == &monsters && links.setsSeen == &sets &&
        links.monsterCounterSeen == monsters.revision && links.setCounterSeen == sets.buildCount) {
        return links;
    }
    for (auto& looks : links.looksByMonster) {
        looks.clear();
    }
    links.monstersBySlot.clear();
    for (std::size_t n = 0; n < MonsterDatabase::kNumberCount; ++n) {
        if (!monsters.defined.test(n)) {
            continue;
        }
        const auto& definition = monsters.entries[n];
        const int number = static_cast<int>(n);
        AddLook(links, sets, definition, number, definition.model);
        for (const auto& variant : definition.randomVariants) {
            AddLook(links, sets, definition, number, variant.model);
        }
        for (const auto& variant : definition.mapVariants) {
            if (variant.model) {
                AddLook(links, sets, definition, number, *variant.model);
            }
        }
    }
    links.isBuilt = true;
    links.monstersSeen = &monsters;
    links.setsSeen = &sets;
    links.monsterCounterSeen = monsters.revision;
    links.setCounterSeen = sets.buildCount;
    return links;
}

}  // namespace

const MonsterSoundSet* FindSet(const MonsterDatabase& monsters, const MonsterSoundSetDatabase& sets, int monster,
                               int modelSlot)
{
    if (static_cast<unsigned>(monster) >= MonsterDatabase::kNumberCount) {
        return nullptr;
    }
    const Links& links = Current(monsters, sets);
    for (const auto& look : links.looksByMonster[static_cast<std::size_t>(monster)]) {
        if (look.modelSlot == modelSlot) {
            return look.set;
        }
    }
    return nullptr;
}

std::vector<const MonsterSoundSet*> FindSetsOfSlot(const MonsterDatabase& monsters,
                                                   const MonsterSoundSetDatabase& sets, int modelSlot)
{
    std::vector<const MonsterSoundSet*> result;
    const Links& links = Current(monsters, sets);
    const auto found = links.monstersBySlot.find(modelSlot);
    if (found == links.monstersBySlot.end()) {
        return result;
    }
    for (const int number : found->second) {
        const auto* set = FindSet(monsters, sets, number, modelSlot);
        if (set != nullptr && std::find(result.begin(), result.end(), set) == result.end()) {
            result.push_back(set);
        }
    }
    return result;
}

std::size_t CountMonstersWithModel(const MonsterDatabase& monsters, const MonsterSoundSetDatabase& sets,
                                   int modelSlot)
{
    const Links& links = Current(monsters, sets);
    const auto found = links.monstersBySlot.find(modelSlot);
    return found == links.monstersBySlot.end() ? 0 : found->second.size();
}

const MonsterSoundSet* FindSet(int monster, int modelSlot)
{
    return FindSet(MonsterDatabase::GetInstance(), MonsterSoundSetDatabase::GetInstance(), monster, modelSlot);
}

std::vector<const MonsterSoundSet*> FindSetsOfSlot(int modelSlot)
{
    return FindSetsOfSlot(MonsterDatabase::GetInstance(), MonsterSoundSetDatabase::GetInstance(), modelSlot);
}

std::size_t CountMonstersWithModel(int modelSlot)
{
    return CountMonstersWithModel(MonsterDatabase::GetInstance(), MonsterSoundSetDatabase::GetInstance(), modelSlot);
}

}  // namespace SoundSetLinks
}  // namespace Data::Monsters
