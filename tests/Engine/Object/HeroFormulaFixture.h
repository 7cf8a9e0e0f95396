#pragma once
// A hero for the stat formula tests: a stat machine and item tables of its
// own, a class, stats, worn items described by a few fields, and the buffs,
// kind tests and bonuses a case needs.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "Engine/Object/HeroFormulaServices.h"
#include "ItemTestTables.h"

namespace Engine::Object::Testing {

/// One worn item. Its kind is usable by every class and asks for nothing,
/// so its options count while it is whole.
struct Worn {
    int slot = 0;
    int type = 0;
    int level = 0;
    std::uint8_t durability = 255;
    std::uint8_t baseDurability = 255;
    std::uint16_t damageMin = 0;
    std::uint16_t damageMax = 0;
    std::uint16_t defense = 0;
    std::uint8_t blockRate = 0;
    std::uint16_t magicDefense = 0;
    std::vector<std::pair<int, int>> options;  // option type, value
};

struct HeroStats {
    int baseClass = 0;
    int level = 1;
    int strength = 0;
    int dexterity = 0;
    int vitality = 0;
    int energy = 0;
    int leadership = 0;
    int addEnergy = 0;
};

class HeroFormulaFixture {
public:
    HeroFormulaFixture() { ResetHeroFormulaServices(); }
    ~HeroFormulaFixture() { ResetHeroFormulaServices(); }
    HeroFormulaFixture(const HeroFormulaFixture&) = delete;
    HeroFormulaFixture& operator=(const HeroFormulaFixture&) = delete;

    void SetHero(const HeroStats& stats)
    {
        CHARACTER_MACHINE& hero = *CharacterMachine;
        Hero->Class = static_cast<std::uint8_t>(stats.baseClass);
        hero.Class = static_cast<std::uint8_t>(stats.baseClass);
        hero.Level = static_cast<std::uint16_t>(stats.level);
        hero.Strength = static_cast<std::uint16_t>(stats.strength);
        hero.Dexterity = static_cast<std::uint16_t>(stats.dexterity);
        hero.Vitality = static_cast<std::uint16_t>(stats.vitality);
        hero.Energy = static_cast<std::uint16_t>(stats.energy);
        hero.Leadership = static_cast<std::uint16_t>(stats.leadership);
        hero.AddEnergy = static_cast<std::uint16_t>(stats.addEnergy);
    }

    void Wear(const Worn& worn)
    {
        ITEM_ATTRIBUTE& record = tables.Item(worn.type);
        record.durability = worn.baseDurability;
        for (std::uint8_t& allowed : record.classRequirements)
            allowed = 1;
        tagITEM& item = CharacterMachine->Equipment[worn.slot];
        item = tagITEM{};
        item.Type = static_cast<std::int16_t>(worn.type);
        item.Level = worn.level;
        item.Durability = worn.durability;
        item.DamageMin = worn.damageMin;
        item.DamageMax = worn.damageMax;
        item.Defense = worn.defense;
        item.SuccessfulBlocking = worn.blockRate;
        item.MagicDefense = worn.magicDefense;
        for (const auto& [type, value] : worn.options) {
            item.OptionType[item.OptionCount] = static_cast<std::uint16_t>(type);
            item.OptionValue[item.OptionCount] = static_cast<std::uint16_t>(value);
            ++item.OptionCount;
        }
    }

    void WearAll(const std::vector<Worn>& items)
    {
        for (const Worn& worn : items)
            Wear(worn);
    }

    /// The buffs the hero carries, and the add-option value every buff item gives.
    static void GiveBuffs(std::set<int> buffs, std::uint16_t addOptionValue = 0)
    {
        HeroStatServices& services = GetHeroStatServices();
        services.heroHasBuff = [buffs = std::move(buffs)](int buff) { return buffs.count(buff) != 0; };
        services.addOptionValue = [addOptionValue](int) { return addOptionValue; };
    }

    static void SetKinds(std::set<int> bows, std::set<int> crossbows, std::set<int> staffs)
    {
        ItemKindServices& kinds = GetItemKindServices();
        kinds.isBow = [bows](int type) { return bows.count(type) != 0; };
        kinds.isCrossbow = [crossbows](int type) { return crossbows.count(type) != 0; };
        GetHeroFormulaServices().isStaffOrBook = [staffs](int type) { return staffs.count(type) != 0; };
    }

    ItemTables tables;
};

}  // namespace Engine::Object::Testing
