#include "Engine/Object/ItemRules.h"

#include <algorithm>
#include <array>

#include "Data/Items/ItemAttribute.h"
#include "Data/Monsters/MonsterDatabase.h"
#include "Data/Skills/SkillAttribute.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/ClassTypes.h"
#include "Engine/Object/ItemKindServices.h"
#include "Gameplay/CharacterStats/ItemRecord.h"

CLASS_ATTRIBUTE ClassAttribute[kBaseClassCount];

namespace {

constexpr int kItemTypeCount = 8192;
constexpr int kStormWings = 6686;      // group 13, index 30: a cape that raises command
constexpr int kFenrirBase = 6659;      // group 13, index 3
constexpr int kDarkHorse = 6661;       // group 13, index 5
constexpr int kPetWithRecord = 6660;   // group 13, index 4
constexpr int kFirstBook = 7680;

const ITEM_ATTRIBUTE* AttributeOf(int type)
{
    if (ItemAttribute == nullptr || type < 0 || type >= kItemTypeCount)
        return nullptr;
    return &ItemAttribute[type];
}

std::uint16_t Cut16(int value)
{
    return static_cast<std::uint16_t>(value);
}

// An additional option slot of the table: type and whether its value is 4v (else v).
struct AddedOption {
    std::uint16_t type;
    bool times4;
};

constexpr AddedOption kSkip{0, false};
constexpr AddedOption kLife{86, false};
constexpr AddedOption kDamage{80, true};
constexpr AddedOption kWizardry{81, true};
constexpr AddedOption kCurse{82, true};
constexpr AddedOption kDefense{84, true};

// Columns: k = 0, k = 2, k = 3, any other k.
using OptionRow = std::array<AddedOption, 4>;

bool AdditionalOptionRow(int type, OptionRow& row)
{
    const Engine::Object::ItemKindServices& kinds = Engine::Object::GetItemKindServices();
    switch (type) {
    case 6144: row = {kLife, kLife, kLife, kLife}; return true;
    case 6145: case 6185: row = {kWizardry, kWizardry, kWizardry, kWizardry}; return true;
    case 6146: case kStormWings: row = {kDamage, kDamage, kDamage, kDamage}; return true;
    case 6147: row = {kDamage, kLife, kSkip, kSkip}; return true;
    case 6148: row = {kLife, kWizardry, kSkip, kSkip}; return true;
    case 6149: row = {kLife, kDamage, kSkip, kSkip}; return true;
    case 6150: row = {kWizardry, kDamage, kSkip, kSkip}; return true;
    default: break;
    }
    if (kinds.isSecondTierCape(type)) {
        row = {kLife, kDamage, kSkip, kSkip};
        return true;
    }
    switch (type) {
    case 6180: case 6182: row = {kLife, kDefense, kDamage, kSkip}; return true;
    case 6181: row = {kLife, kDefense, kWizardry, kSkip}; return true;
    case 6183: row = {kLife, kWizardry, kDamage, kSkip}; return true;
    case 6186: row = {kCurse, kWizardry, kSkip, kSkip}; return true;
    default: break;
    }
    if (kinds.isThirdTierCape(type)) {
        row = {kLife, kDefense, kDamage, kSkip};
        return true;
    }
    if (type == 6187) {
        row = {kLife, kCurse, kWizardry, kSkip};
        return true;
    }
    return false;
}

void AddAdditionalOption(tagITEM& item)
{
    const int v = item.AdditionalOption;
    if (item.Type == kFenrirBase) {
        if ((v & 0x01) != 0)
            AddOptionSlot(item, 105, 5);
        if ((v & 0x02) != 0)
            AddOptionSlot(item, 104, 50);
        if ((v & 0x04) != 0)
            AddOptionSlot(item, 98, 5);
        return;
    }
    OptionRow row{};
    if (!AdditionalOptionRow(item.Type, row))
        return;
    const int column = item.OptionKind == 0 ? 0 : item.OptionKind == 2 ? 1 : item.OptionKind == 3 ? 2 : 3;
    const AddedOption option = row[static_cast<std::size_t>(column)];
    if (option.type == 0)
        return;
    AddOptionSlot(item, option.type, option.times4 ? 4 * v : v);
}

constexpr std::array<int, 33> kBookSkills = {1,  2,  3,  4,   5,   6,   7,   8,   9,   10,  11,
                                             12, 13, 14, 15,  16,  38,  39,  40,  215, 214, 230,
                                             0,  218, 219, 0, 221, 0,   233, 237, 262, 263, 264};

}  // namespace

void AddOptionSlot(tagITEM& item, std::uint16_t type, int value)
{
    if (item.OptionCount >= kMaxItemOptionSlots) {
        Engine::Object::GetItemKindServices().reportDroppedOption(item, type);
        return;
    }
    const int slot = item.OptionCount;
    item.OptionType[slot] = type;
    item.OptionValue[slot] = Cut16(value);
    item.OptionExtra[slot] = 0;
    ++item.OptionCount;
}

void SetItemAttributes(tagITEM* item)
{
    if (item == nullptr)
        return;
    const ITEM_ATTRIBUTE* attribute = AttributeOf(item->Type);
    if (attribute == nullptr)
        return;
    Engine::Object::ItemKindServices& kinds = Engine::Object::GetItemKindServices();
    item->TwoHanded = attribute->twoHanded ? 1 : 0;
    item->AttackSpeed = attribute->attackSpeed;
    item->WalkSpeed = attribute->walkSpeed;

    Engine::Object::ItemStatsInput input;
    input.type = item->Type;
    input.level = item->Level;
    input.excellent = item->ExcellentFlags;
    input.ancient = item->AncientOption;
    input.additionalOptionLevel = kinds.additionalOptionLevel(*item);
    const Engine::Object::ItemStats stats = kinds.computeItemStats(*attribute, input);
    item->DamageMin = Cut16(stats.damageMin);
    item->DamageMax = Cut16(stats.damageMax);
    item->MagicPower = Cut16(stats.magicPower);
    item->SuccessfulBlocking = static_cast<std::uint8_t>(stats.blockRate);
    item->Defense = Cut16(stats.defense);
    item->MagicDefense = Cut16(stats.magicDefense);
    item->RequireLevel = Cut16(stats.requireLevel);
    item->RequireStrength = Cut16(stats.requireStrength);
    item->RequireDexterity = Cut16(stats.requireDexterity);
    item->RequireEnergy = Cut16(stats.requireEnergy);
    item->RequireVitality = Cut16(stats.requireVitality);
    item->RequireLeadership = Cut16(stats.requireLeadership);

    item->OptionCount = 0;
    CalcWingOptions(item);
    if (item->HasSkill != 0 && attribute->skill != 0)
        AddOptionSlot(*item, attribute->skill, 0);
    kinds.addLinkedOptions(*item, 0);
    kinds.addLinkedOptions(*item, 1);
    if (item->AdditionalOption != 0 && !kinds.linksOptionType(item->Type, 1))
        AddAdditionalOption(*item);
    if (item->Type == kPetWithRecord)
        kinds.convertPetItem(*item);
    kinds.addLinkedOptions(*item, 2);
    CalcWizardsRingOptions(item);
}

void CalcWingOptions(tagITEM* item)
{
    if (item == nullptr)
        return;
    const Engine::Object::ItemKindServices& kinds = Engine::Object::GetItemKindServices();
    const int level = item->Level;
    const std::uint8_t bits = item->ExcellentFlags;
    if (kinds.isSecondTierWingExceptCape(item->Type)) {
        if ((bits & 0x01) != 0)
            AddOptionSlot(*item, 101, 50 + 5 * level);
        if ((bits & 0x02) != 0)
            AddOptionSlot(*item, 102, 50 + 5 * level);
        if ((bits & 0x04) != 0)
            AddOptionSlot(*item, 103, 3);
        if ((bits & 0x08) != 0)
            AddOptionSlot(*item, 104, 50);
        if ((bits & 0x10) != 0)
            AddOptionSlot(*item, 98, 5);
    } else if (kinds.isSecondTierCape(item->Type)) {
        if ((bits & 0x01) != 0)
            AddOptionSlot(*item, 101, 50 + 5 * level);
        if ((bits & 0x02) != 0)
            AddOptionSlot(*item, 102, 50 + 5 * level);
        if ((bits & 0x04) != 0)
            AddOptionSlot(*item, 103, 3);
        if ((bits & 0x08) != 0 && item->Type == kStormWings)
            AddOptionSlot(*item, 170, 10 + 5 * level);
    } else if (kinds.isThirdTierWing(item->Type)) {
        if ((bits & 0x01) != 0)
            AddOptionSlot(*item, 103, 5);
        if ((bits & 0x02) != 0)
            AddOptionSlot(*item, 106, 5);
        if ((bits & 0x04) != 0)
            AddOptionSlot(*item, 107, 1);
        if ((bits & 0x08) != 0)
            AddOptionSlot(*item, 108, 1);
    }
}

void CalcWizardsRingOptions(tagITEM* item)
{
    if (item == nullptr)
        return;
    if (item->Type == 6676 && (item->Level == 0 || item->Level == 3)) {
        AddOptionSlot(*item, 97, 10);
        AddOptionSlot(*item, 95, 10);
        AddOptionSlot(*item, 98, 10);
    } else if (item->Type == 6763) {
        AddOptionSlot(*item, 97, 15);
        AddOptionSlot(*item, 95, 15);
        AddOptionSlot(*item, 98, 10);
    }
}

bool IsRequireEquipItem(const tagITEM* item)
{
    if (item == nullptr || CharacterAttribute == nullptr || Hero == nullptr)
        return false;
    const ITEM_ATTRIBUTE* attribute = AttributeOf(item->Type);
    if (attribute == nullptr)
        return false;
    const int base = Engine::Object::GetBaseClass(Hero->Class);
    if (base < 0 || base >= kBaseClassCount)
        return false;
    const std::uint8_t* allowed = attribute->classRequirements;
    int requiredStage = allowed[base];
    if (requiredStage == 0) {
        // A base class 3 hero may use what both classes 0 and 1 may use.
        if (!(base == 3 && allowed[0] != 0 && allowed[1] != 0))
            return false;
    }
    if (Engine::Object::GetStepClass(Hero->Class) < requiredStage)
        return false;

    std::uint16_t requireStrength = item->RequireStrength;
    std::uint16_t requireDexterity = item->RequireDexterity;
    if (item->HarmonyLevel <= item->Level) {
        if (const auto reductions = Engine::Object::GetItemKindServices().harmonyReductions(*item)) {
            // Unsigned on purpose: a reduction beyond the requirement wraps and is never met.
            requireStrength = static_cast<std::uint16_t>(requireStrength - reductions->first);
            requireDexterity = static_cast<std::uint16_t>(requireDexterity - reductions->second);
        }
    }
    const CHARACTER_MACHINE& hero = *CharacterAttribute;
    if (hero.Strength + hero.AddStrength < requireStrength)
        return false;
    if (hero.Dexterity + hero.AddDexterity < requireDexterity)
        return false;
    if (hero.Energy + hero.AddEnergy < item->RequireEnergy)
        return false;
    if (hero.Vitality + hero.AddVitality < item->RequireVitality)
        return false;
    if (hero.Leadership + hero.AddLeadership < item->RequireLeadership)
        return false;
    if (hero.Level < item->RequireLevel)
        return false;
    if (item->Type == kDarkHorse) {
        const int petLevel = Engine::Object::GetItemKindServices().petLevel(*item);
        const std::uint16_t needed = Cut16(15 * petLevel + 185);
        if (hero.Leadership + hero.AddLeadership < needed)
            return false;
    }
    return true;
}

bool AreItemOptionsActive(const tagITEM* item)
{
    return item != nullptr && item->Type != -1 && item->Durability != 0 && IsRequireEquipItem(item);
}

void PlusSpecial(std::uint16_t* value, int type, const tagITEM* item)
{
    if (value == nullptr || !AreItemOptionsActive(item))
        return;
    const Engine::Object::ItemKindServices& kinds = Engine::Object::GetItemKindServices();
    const int count = std::min<int>(item->OptionCount, kMaxItemOptionSlots);
    for (int k = 0; k < count; ++k)
        if (item->OptionType[k] == type)
            *value = Cut16(*value + kinds.currentSlotValue(*item, k));
}

void PlusSpecialPercentOfSlot(std::uint16_t* value, int type, const tagITEM* item)
{
    if (value == nullptr || !AreItemOptionsActive(item))
        return;
    const Engine::Object::ItemKindServices& kinds = Engine::Object::GetItemKindServices();
    const int count = std::min<int>(item->OptionCount, kMaxItemOptionSlots);
    for (int k = 0; k < count; ++k) {
        if (item->OptionType[k] != type)
            continue;
        const std::int64_t v = *value;
        const std::int64_t raised = v + v * kinds.currentSlotValue(*item, k) / 100;
        *value = static_cast<std::uint16_t>(std::clamp<std::int64_t>(raised, 0, 65535));
    }
}

int ItemDefense(const tagITEM* item)
{
    if (item == nullptr || item->Type == -1)
        return 0;
    std::uint16_t added = 0;
    PlusSpecial(&added, 84, item);
    return item->Defense + added;
}

int ItemMagicDefense(const tagITEM* item)
{
    return item == nullptr || item->Type == -1 ? 0 : item->MagicDefense;
}

int ItemWalkSpeed(const tagITEM* item)
{
    return item == nullptr || item->Type == -1 ? 0 : item->WalkSpeed;
}

std::uint32_t SumEquippedEvolutionOptionValue(std::uint8_t optionType)
{
    if (CharacterMachine == nullptr)
        return 0;
    std::uint32_t sum = 0;
    for (const tagITEM& item : CharacterMachine->Equipment) {
        if (item.Type == -1)
            continue;
        const int count = std::min<int>(item.EvolutionOptionCount, kMaxEvolutionOptions);
        for (int i = 0; i < count; ++i)
            if (item.EvolutionOptions[i].type == optionType)
                sum += item.EvolutionOptions[i].value;
    }
    return sum;
}

bool IsValidateSkillIdx(int index)
{
    return index >= 0 && index < Data::Skills::kSkillCount;
}

bool IsCorrectSkillType(int index, eTypeSkill kind)
{
    if (!IsValidateSkillIdx(index) || SkillAttribute == nullptr)
        return false;
    return SkillAttribute[index].Kind == kind;
}

bool IsCorrectSkillType_CommonAttack(int index)
{
    return IsCorrectSkillType(index, eTypeSkill_CommonAttack);
}

bool IsCorrectSkillType_Buff(int index)
{
    return IsCorrectSkillType(index, eTypeSkill_Buff);
}

bool IsCorrectSkillType_DeBuff(int index)
{
    return IsCorrectSkillType(index, eTypeSkill_DeBuff);
}

bool IsCorrectSkillType_FrendlySkill(int index)
{
    return IsCorrectSkillType(index, eTypeSkill_FrendlySkill);
}

int GetSkillByBook(int itemType)
{
    const int at = itemType - kFirstBook;
    if (at < 0 || at >= static_cast<int>(kBookSkills.size()))
        return 0;
    return kBookSkills[static_cast<std::size_t>(at)];
}

void CreateClassAttribute(int cls, int strength, int dexterity, int vitality, int energy, int life, int mana,
                          int b1, int b2, int b3, int b4)
{
    if (cls < 0 || cls >= kBaseClassCount)
        return;
    CLASS_ATTRIBUTE& row = ClassAttribute[cls];
    row.Strength = Cut16(strength);
    row.Dexterity = Cut16(dexterity);
    row.Vitality = Cut16(vitality);
    row.Energy = Cut16(energy);
    row.Life = Cut16(life);
    row.Mana = Cut16(mana);
    row.Shield = 0;
    row.Stored[0] = static_cast<std::uint8_t>(b1);
    row.Stored[1] = static_cast<std::uint8_t>(b2);
    row.Stored[2] = static_cast<std::uint8_t>(b3);
    row.Stored[3] = static_cast<std::uint8_t>(b4);
}

void CreateClassAttributes()
{
    CreateClassAttribute(0, 18, 18, 15, 30, 80, 60, 1, 2, 1, 2);
    CreateClassAttribute(1, 28, 20, 25, 10, 110, 20, 2, 1, 2, 1);
    CreateClassAttribute(2, 50, 50, 50, 30, 110, 30, 110, 30, 6, 3);
    CreateClassAttribute(3, 30, 30, 30, 30, 120, 80, 1, 1, 2, 2);
    CreateClassAttribute(4, 30, 30, 30, 30, 120, 80, 1, 1, 2, 2);
    CreateClassAttribute(5, 50, 50, 50, 30, 110, 30, 110, 30, 6, 3);
    CreateClassAttribute(6, 32, 27, 25, 20, 100, 40, 1, 3, 1, 1);
    CreateClassAttribute(7, 30, 30, 25, 24, 110, 34, 2, 1, 2, 1);
}

std::wstring getMonsterName(int monsterKind)
{
    return Data::Monsters::GetMonsterName(monsterKind);
}
