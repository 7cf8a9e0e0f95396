#include "Engine/Items/TooltipValues.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <cwchar>

#include "Text/I18N/Locales.h"
#include "Data/Items/ItemAttribute.h"
#include "Engine/Object/RepairCost.h"
#include "Data/Items/ItemDatabase.h"
#include "Data/Skills/SkillAttribute.h"
#include "Engine/Items/ItemTooltipServices.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/HeroFormulaServices.h"
#include "Engine/Object/ItemKindServices.h"
#include "Engine/Object/ItemRules.h"
#include "Gameplay/CharacterStats/MaxDurability.h"
#include "Text/Utf8.h"

namespace Engine::Items::TooltipValues {
namespace {

using Data::Items::TooltipState;
using Data::Items::TooltipValue;

constexpr int kItemTypeCount = 8192;
constexpr int kSkillCount = 720;

constexpr int V(TooltipValue value)
{
    return static_cast<int>(value);
}

bool InRange(int type, int first, int last)
{
    return type >= first && type <= last;
}

bool HasDurability(int type, const ITEM_ATTRIBUTE& attr)
{
    if (InRange(type, 6144, 6150) || InRange(type, 6180, 6187) || InRange(type, 6193, 6196))
        return true;
    return (attr.durability != 0 || attr.magicDurability != 0) && type < 7168 && !InRange(type, 6144, 6655);
}

bool IsUpperTierWings(int type)
{
    if (type < 0 || type >= kItemTypeCount)
        return false;
    const Data::Items::ItemDefinition* definition =
        Data::Items::ItemDatabase::GetInstance().Find(type / 512, type % 512);
    return definition != nullptr &&
           (definition->wingTier == Data::Items::WingTier::Second || definition->wingTier == Data::Items::WingTier::Third);
}

void WriteExpireDate(std::int64_t expireTime, wchar_t (&out)[kExpireDateChars])
{
    tzset();
    const auto time = static_cast<std::time_t>(expireTime);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr)
        return;
    std::swprintf(out, kExpireDateChars, L"%d-%02d-%02d  %02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min);
}

// The hero's total of requirement `index` (level, strength, dexterity, vitality, energy, leadership).
int HeroTotal(const CHARACTER_MACHINE& hero, int index)
{
    switch (index) {
    case 0: return hero.Level;
    case 1: return hero.Strength + hero.AddStrength;
    case 2: return hero.Dexterity + hero.AddDexterity;
    case 3: return hero.Vitality + hero.AddVitality;
    case 4: return hero.Energy + hero.AddEnergy;
    default: return hero.Leadership + hero.AddLeadership;
    }
}

// The values that need scope All, by number.
constexpr bool NeedsAllValue(int value)
{
    return value == 1 || value == 2 || value == 3 || value == 10 || (value >= 18 && value <= 32) || value == 37 ||
           value == 39;
}

}  // namespace

ItemTooltipValues ComputeItemTooltipValues(const tagITEM& item, TooltipValueScope scope)
{
    static const ITEM_ATTRIBUTE kNoAttribute{};
    const ItemTooltipServices& services = GetItemTooltipServices();
    const int type = item.Type;
    const int lvl = item.Level;
    const ITEM_ATTRIBUTE* record =
        ItemAttribute != nullptr && type >= 0 && type < kItemTypeCount ? &ItemAttribute[type] : nullptr;
    const ITEM_ATTRIBUTE& attr = record != nullptr ? *record : kNoAttribute;

    ItemTooltipValues v;
    v.skillBook = InRange(type, 7680, 8191);
    v.twoHanded = attr.twoHanded;
    v.armour = InRange(type, 3584, 6143);
    v.wizardryWeapon = type >= 0 && (Engine::Object::GetHeroFormulaServices().isStaffOrBook(type) ||
                                     services.isMagicSword(type));
    v.hasDurability = HasDurability(type, attr);

    v.timed = item.Timed != 0;
    v.hasOptions = item.OptionCount != 0;
    v.heroLevel = CharacterAttribute != nullptr ? CharacterAttribute->Level : 0;
    v.attribute = record;
    v.excellentFlags = item.ExcellentFlags & 63;
    v.levelPlusOne = lvl + 1;
    v.magicDefense = item.MagicDefense;
    v.blockRate = item.SuccessfulBlocking;
    v.magicPower = item.MagicPower;
    v.attackSpeed = attr.attackSpeed;
    v.walkSpeed = attr.walkSpeed;
    v.durability = item.Durability;

    for (int e = 0; e < kTooltipResistanceCount; ++e)
        v.resistances[e] = attr.resistances[e] != 0 ? lvl + 1 : 0;
    v.excellent = services.hasExcellentOptions(item);
    v.ancient = item.AncientOption != 0;
    v.socketItem = services.isSocketItem(item);
    v.upperTierWings = IsUpperTierWings(type);
    v.skillLuckOrOption = item.HasSkill != 0 || item.HasLuck != 0 ||
                          Engine::Object::GetItemKindServices().additionalOptionLevel(item) > 0;
    v.setItem = services.isSetItem(type, item.AncientOption);
    v.allClasses = std::all_of(std::begin(attr.classRequirements), std::end(attr.classRequirements),
                               [](std::uint8_t allowed) { return allowed == 1; });
    v.boots = InRange(type, 5632, 6143);
    v.gloves = InRange(type, 5120, 5631);
    v.expired = v.timed && item.Expired != 0;

    if (scope == TooltipValueScope::Basic)
        return v;

    if (v.timed && !v.expired && item.ExpireTime != 0)
        WriteExpireDate(item.ExpireTime, v.expireDate);

    v.bundleCount = services.bundleCount(item);
    if (const std::optional<AddOptionEntry> entry = services.addOption(type)) {
        v.addOptionValue1 = entry->value1;
        v.addOptionValue2 = entry->value2;
        v.addOptionDuration = entry->durationSeconds;
    }

    const bool harmony = lvl >= item.HarmonyLevel;
    const auto strengthen = [&](StrengtheningKind kind) {
        return harmony ? services.strengthening(item, kind) : Strengthening{};
    };

    if (item.DamageMin != 0) {
        const Strengthening damage = strengthen(StrengtheningKind::Damage);
        const int minAdd = damage.valid ? damage.first : 0;
        const int maxAdd = damage.valid ? damage.second : 0;
        v.damageHarmonyBonus = damage.valid && (minAdd != 0 || maxAdd != 0);
        int shownMin = item.DamageMin;
        if (v.skillBook) {
            const int skill = GetSkillByBook(type);
            if (SkillAttribute != nullptr && skill != 0 && skill > 0 && skill < kSkillCount &&
                IsValidateSkillIdx(skill)) {
                const int skillDamage = SkillAttribute[skill].Damage;
                v.damageMin = skillDamage;
                v.damageMax = skillDamage + skillDamage / 2;
                shownMin = skillDamage;
            } else {
                v.damageMin = item.DamageMin;
                v.damageMax = item.DamageMax;
            }
        } else {
            v.damageMax = item.DamageMax + maxAdd;
            v.damageMin = std::min(item.DamageMin + minAdd, v.damageMax);
        }
        v.hasDamage = shownMin > 0;
    }

    const Strengthening defense = strengthen(StrengtheningKind::Defense);
    const int defenseAdd = defense.valid ? defense.first : 0;
    v.defense = item.Defense + defenseAdd;
    v.defenseHarmonyBonus = defenseAdd != 0;

    v.maxDurability = static_cast<std::uint16_t>(CalcMaxDurability(&item, record, lvl, Engine::Object::MaxDurabilityKindOf(item.Type)));

    const Strengthening reductions = strengthen(StrengtheningKind::Requirements);
    int strengthReduction = reductions.valid ? reductions.first : 0;
    int dexterityReduction = reductions.valid ? reductions.second : 0;
    const int sockets = std::min<int>(item.SocketCount, 5);
    for (int socket = 0; socket < sockets; ++socket) {
        if (item.SocketSeed[socket] == 38)
            strengthReduction += services.socketOptionValue(item, socket);
        else if (item.SocketSeed[socket] == 39)
            dexterityReduction += services.socketOptionValue(item, socket);
    }
    const int own[kTooltipRequirementCount] = {item.RequireLevel,    item.RequireStrength, item.RequireDexterity,
                                               item.RequireVitality, item.RequireEnergy,   item.RequireLeadership};
    for (int r = 0; r < kTooltipRequirementCount; ++r) {
        TooltipRequirement& requirement = v.requirements[r];
        const int reduction = r == 1 ? strengthReduction : r == 2 ? dexterityReduction : 0;
        requirement.required = own[r] - reduction;
        requirement.present = own[r] != 0;
        requirement.reduced = reduction != 0;
        if (CharacterAttribute != nullptr) {
            const int total = HeroTotal(*CharacterAttribute, r);
            requirement.missing = requirement.required > total ? requirement.required - total : 0;
        }
    }
    return v;
}

bool NeedsAllTooltipValues(TooltipValue value)
{
    return V(value) < Data::Items::TooltipValueCount && NeedsAllValue(V(value));
}

bool NeedsAllTooltipValues(TooltipState state)
{
    const auto s = static_cast<int>(state);
    return s == 0 || (s >= 5 && s <= 6) || (s >= 8 && s <= 11);
}

std::optional<std::int32_t> GetItemTooltipValue(const ItemTooltipValues& values, TooltipValue value)
{
    const int v = V(value);
    if (v >= 11 && v <= 17)
        return values.resistances[v - 11];
    if (v >= 18 && v <= 23)
        return values.requirements[v - 18].required;
    if (v >= 24 && v <= 29)
        return values.requirements[v - 24].missing;
    switch (v) {
    case 1: return values.damageMin;
    case 2: return values.damageMax;
    case 3: return values.defense;
    case 4: return values.magicDefense;
    case 5: return values.blockRate;
    case 6: return values.attackSpeed;
    case 7: return values.walkSpeed;
    case 8: return values.magicPower;
    case 9: return values.durability;
    case 10: return values.maxDurability;
    case 30: return values.addOptionValue1;
    case 31: return values.addOptionValue2;
    case 33: return values.heroLevel;
    case 34: return values.levelPlusOne;
    case 36: return values.excellentFlags;
    case 37: return values.bundleCount;
    default: return std::nullopt;  // level, the texts and anything past the table
    }
}

std::optional<std::int32_t> GetItemTooltipValue(const ItemTooltipValues& values, std::string_view name)
{
    const std::optional<TooltipValue> value = Data::Items::FindBuiltInPlaceholder(name);
    return value ? GetItemTooltipValue(values, *value) : std::nullopt;
}

const wchar_t* GetItemTooltipText(const ItemTooltipValues& values, TooltipValue value)
{
    switch (V(value)) {
    case 32: {
        // The last duration text, kept while its seconds and the UI locale stay.
        static std::wstring duration;
        static int durationTime = 0;
        static std::string durationLocale;
        const char* locale = I18N::GetCurrentLocale();
        const std::string_view current = locale != nullptr ? locale : "";
        if (!duration.empty() && durationTime == values.addOptionDuration && durationLocale == current)
            return duration.c_str();
        duration.clear();
        const std::optional<std::wstring> text = GetItemTooltipServices().durationText(values.addOptionDuration);
        if (!text)
            return L"";
        duration = *text;
        durationTime = values.addOptionDuration;
        durationLocale = current;
        return duration.c_str();
    }
    case 35: return values.attribute != nullptr ? values.attribute->name : L"";
    case 38: return values.className != nullptr ? values.className : L"";
    case 39: return values.expireDate;
    default: return nullptr;
    }
}

std::optional<std::string> GetItemTooltipText(const ItemTooltipValues& values, std::string_view name)
{
    const std::optional<TooltipValue> value = Data::Items::FindBuiltInPlaceholder(name);
    if (!value)
        return std::nullopt;
    if (V(*value) == 32) {
        const std::optional<std::wstring> text = GetItemTooltipServices().durationText(values.addOptionDuration);
        return text ? Core::Text::ToUtf8(text->c_str()) : std::string{};
    }
    if (V(*value) != 35 && V(*value) != 38 && V(*value) != 39)
        return std::nullopt;
    return Core::Text::ToUtf8(GetItemTooltipText(values, *value));
}

bool GetItemTooltipState(const ItemTooltipValues& values, TooltipState state)
{
    switch (static_cast<int>(state)) {
    case 0: return values.hasDamage;
    case 1: return values.skillBook;
    case 2: return values.twoHanded;
    case 3: return values.excellent;
    case 4: return values.ancient;
    case 5: return values.damageHarmonyBonus;
    case 6: return values.defenseHarmonyBonus;
    case 7: return values.armour;
    case 8: return values.requirements[1].reduced;
    case 9: return values.requirements[2].reduced;
    case 10: return values.requirements[1].present;
    case 11: return values.requirements[2].present;
    case 12: return values.wizardryWeapon;
    case 13: return values.hasDurability;
    case 14: return values.timed;
    case 15: return values.hasOptions;
    case 16: return values.socketItem;
    case 17: return values.upperTierWings;
    case 18: return values.skillLuckOrOption;
    case 19: return values.setItem;
    case 20: return values.allClasses;
    case 21: return values.classUsable;
    case 22: return values.boots;
    case 23: return values.gloves;
    case 24: return values.expired;
    default: return false;
    }
}

bool GetItemTooltipState(const ItemTooltipValues& values, std::string_view name)
{
    const std::optional<TooltipState> state = Data::Items::FindTooltipState(name);
    return state && GetItemTooltipState(values, *state);
}

std::vector<std::string_view> GetItemTooltipValueNames()
{
    const ItemTooltipValues zero{};
    std::vector<std::string_view> names;
    for (int v = 0; v < Data::Items::TooltipValueCount; ++v)
        if (GetItemTooltipValue(zero, static_cast<TooltipValue>(v)))
            names.push_back(Data::Items::GetBuiltInPlaceholderName(static_cast<TooltipValue>(v)));
    return names;
}

}  // namespace Engine::Items::TooltipValues
