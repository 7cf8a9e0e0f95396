#include "Engine/Items/ItemExplanation.h"

#include <array>
#include <cwchar>

#include "Data/Items/ItemAttribute.h"
#include "Data/Items/ItemDatabase.h"
#include "Engine/Items/ItemTextColors.h"
#include "Engine/Items/TooltipRows.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/ClassTypes.h"
#include "Engine/Object/ItemKindServices.h"
#include "Text/I18N/GameTexts.h"

int g_iItemInfo[Engine::Items::kItemInfoLevels][Engine::Items::kItemInfoColumns] = {};

namespace Engine::Items {

namespace {

constexpr int kItemTypeCount = 8192;

// Tier names of the class rows; classes without a second tier write no row for it.
const wchar_t* TierName(int baseClass, int tier)
{
    using namespace I18N::Game;
    const std::array<std::array<const wchar_t*, 3>, 8> names{{
        {ZizeRezoru, ZizeVovaru, ZizeDorazu},
        {RovuZadar, RovuVedazo, RovuDorazu},
        {Elf, VizeriElf, DozaviElf},
        {VodizOzazezovu, nullptr, VodizDorazu},
        {VudoDado, nullptr, VudoZizaru},
        {Summoner, RuzadoSummoner, VizoduMaster},
        {ZevaZuvazar, nullptr, ZevaDorazu},
        {DezeVidara, nullptr, DezeRovaza},
    }};
    return names[static_cast<std::size_t>(baseClass)][static_cast<std::size_t>(tier - 1)];
}

}  // namespace

void RequireClass(const ITEM_ATTRIBUTE& attribute)
{
    (void)AddBlankTooltipRow();
    bool allClasses = true;
    for (const std::uint8_t tier : attribute.classRequirements)
        allClasses = allClasses && tier == 1;
    if (allClasses)
        return;
    const int heroBase = Hero != nullptr ? Engine::Object::GetBaseClass(Hero->Class) : -1;
    const int heroStep = Hero != nullptr ? Engine::Object::GetStepClass(Hero->Class) : 0;
    for (int baseClass = 0; baseClass < 8; ++baseClass) {
        const int tier = attribute.classRequirements[baseClass];
        if (tier < 1 || tier > 3)
            continue;
        const wchar_t* name = TierName(baseClass, tier);
        if (name == nullptr)
            continue;
        std::array<wchar_t, kTooltipRowChars> row{};
        std::swprintf(row.data(), row.size(), I18N::Game::CanBeEquippedByS, name);
        const bool usable = heroBase == baseClass && heroStep >= tier;
        (void)AddTooltipRow(row.data(), usable ? TextColor::White : TextColor::DarkRed);
    }
}

ItemInfoHeroStats GetItemInfoHeroStats()
{
    if (CharacterAttribute == nullptr)
        return {};
    const CHARACTER_MACHINE& a = *CharacterAttribute;
    return {a.Level,
            a.Strength + a.AddStrength,
            a.Dexterity + a.AddDexterity,
            a.Energy + a.AddEnergy,
            a.Vitality + a.AddVitality,
            a.Leadership + a.AddLeadership};
}

void ComputeItemInfo(int itemType)
{
    for (auto& row : g_iItemInfo)
        for (int& cell : row)
            cell = 0;
    if (ItemAttribute == nullptr || itemType < 0 || itemType >= kItemTypeCount)
        return;
    const ITEM_ATTRIBUTE& attribute = ItemAttribute[itemType];
    const Data::Items::ItemDefinition* definition =
        Data::Items::ItemDatabase::GetInstance().Find(itemType / 512, itemType % 512);
    const bool book = definition != nullptr && definition->weaponKind == Data::Items::WeaponKind::Book;
    const ItemInfoHeroStats hero = GetItemInfoHeroStats();
    const Engine::Object::ItemKindServices& kinds = Engine::Object::GetItemKindServices();
    for (int level = 0; level < kItemInfoLevels; ++level) {
        Engine::Object::ItemStatsInput input;
        input.type = itemType;
        input.level = level;
        const Engine::Object::ItemStats stats = kinds.computeItemStats(attribute, input);
        int* row = g_iItemInfo[level];
        using namespace ItemInfoColumn;
        row[Level] = level;
        row[DamageMin] = stats.damageMin;
        row[DamageMax] = stats.damageMax;
        row[book ? BookMagic : MagicPower] = stats.magicPower;
        row[Defense] = stats.defense;
        row[DefenseRate] = stats.blockRate;
        row[Strength] = stats.requireStrength;
        row[Dexterity] = stats.requireDexterity;
        row[Energy] = stats.requireEnergy;
        row[ItemInfoColumn::Leadership] = stats.requireLeadership;
        row[ItemInfoColumn::Vitality] = stats.requireVitality;
        row[RequiredLevel] = stats.requireLevel;
        row[HeroMeetsAll] = stats.requireLevel <= hero.level && stats.requireStrength <= hero.strength &&
                                    stats.requireDexterity <= hero.dexterity && stats.requireEnergy <= hero.energy &&
                                    stats.requireVitality <= hero.vitality &&
                                    stats.requireLeadership <= hero.leadership
                                ? 1
                                : 0;
    }
}

}  // namespace Engine::Items
