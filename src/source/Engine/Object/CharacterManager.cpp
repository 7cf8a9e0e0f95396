#include "Engine/Object/CharacterManager.h"

#include "Data/Skills/SkillAttribute.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/ClassTypes.h"
#include "Engine/Object/HeroStatServices.h"
#include "Engine/Object/ItemKindServices.h"

CCharacterManager gCharacterManager;

namespace {

constexpr int kItemModelOffset = 1206;
constexpr int kBolts = 2055;  // group 4, index 7
constexpr int kMagicSpecialKind = 173;
constexpr int kSkillSpecialKind = 185;

bool IsUnboundSkill(int skill)
{
    return skill == 223 || skill == 224;
}

const SKILL_ATTRIBUTE* SkillOf(int skill)
{
    if (SkillAttribute == nullptr || skill < 0 || skill >= Data::Skills::kSkillCount)
        return nullptr;
    return &SkillAttribute[skill];
}

int SkillDamageValue(int skill)
{
    const SKILL_ATTRIBUTE* attribute = SkillOf(skill);
    return attribute != nullptr ? attribute->Damage : 0;
}

int SetMasteryAndSpecial(int skill)
{
    const Engine::Object::HeroStatServices& services = Engine::Object::GetHeroStatServices();
    const SKILL_ATTRIBUTE* attribute = SkillOf(skill);
    const int mastery = attribute != nullptr ? services.setMasteryBonus(attribute->MasteryType) : 0;
    return mastery + services.setSpecialBonus(kSkillSpecialKind);
}

int BowTypeOf(int leftType, int rightType)
{
    const Engine::Object::ItemKindServices& kinds = Engine::Object::GetItemKindServices();
    if (leftType >= 0 && kinds.isBow(leftType))
        return 1;
    if (rightType >= 0 && kinds.isCrossbow(rightType))
        return 2;
    return 0;
}

}  // namespace

CLASS_TYPE CCharacterManager::ChangeServerClassTypeToClientClassType(SERVER_CLASS_TYPE server) const
{
    return Engine::Object::ChangeServerClassTypeToClientClassType(server);
}

int CCharacterManager::GetBaseClass(int cls) const
{
    return Engine::Object::GetBaseClass(cls);
}

bool CCharacterManager::IsSecondClass(int cls) const
{
    return Engine::Object::IsSecondClass(cls);
}

bool CCharacterManager::IsThirdClass(int cls) const
{
    return Engine::Object::IsThirdClass(cls);
}

bool CCharacterManager::IsMasterLevel(int cls) const
{
    return Engine::Object::IsThirdClass(cls);
}

int CCharacterManager::GetStepClass(int cls) const
{
    return Engine::Object::GetStepClass(cls);
}

int CCharacterManager::GetSkinModelIndex(int cls) const
{
    return Engine::Object::GetSkinModelIndex(cls);
}

const wchar_t* CCharacterManager::GetCharacterClassText(int cls) const
{
    return Engine::Object::GetCharacterClassText(cls);
}

int CCharacterManager::GetHeroMasterLevel() const
{
    if (CharacterAttribute == nullptr || !IsThirdClass(CharacterAttribute->Class))
        return 0;
    return Master_Level_Data.MasterLevel;
}

void CCharacterManager::ForgetHeroMasterLevel()
{
    Master_Level_Data = MASTER_LEVEL_DATA{};
}

bool CCharacterManager::IsMasterExperienceActive(int cls, int level) const
{
    return Engine::Object::IsMasterExperienceActive(cls, level);
}

int CCharacterManager::GetEquipedBowType(const CHARACTER* character) const
{
    if (character == nullptr)
        return 0;
    return BowTypeOf(character->Weapons[1].Type - kItemModelOffset, character->Weapons[0].Type - kItemModelOffset);
}

int CCharacterManager::GetEquipedBowType() const
{
    if (CharacterMachine == nullptr)
        return 0;
    return BowTypeOf(CharacterMachine->Equipment[EQUIPMENT_WEAPON_LEFT].Type,
                     CharacterMachine->Equipment[EQUIPMENT_WEAPON_RIGHT].Type);
}

int CCharacterManager::GetEquipedBowType(const tagITEM* item) const
{
    if (item == nullptr)
        return 0;
    return BowTypeOf(item->Type, item->Type);
}

int CCharacterManager::GetEquipedBowType_Skill() const
{
    if (CharacterMachine == nullptr)
        return 0;
    const Engine::Object::ItemKindServices& kinds = Engine::Object::GetItemKindServices();
    const int left = CharacterMachine->Equipment[EQUIPMENT_WEAPON_LEFT].Type;
    const int right = CharacterMachine->Equipment[EQUIPMENT_WEAPON_RIGHT].Type;
    if (left >= 0 && kinds.isBow(left) && right >= 0 && kinds.isArrow(right))
        return 1;
    if (right >= 0 && kinds.isCrossbow(right) && left == kBolts)
        return 2;
    return 0;
}

void CCharacterManager::GetMagicSkillDamage(int skill, int* min, int* max) const
{
    if (min == nullptr || max == nullptr || CharacterMachine == nullptr)
        return;
    const int d = SkillDamageValue(skill);
    if (IsUnboundSkill(skill)) {
        *min = static_cast<int>(CharacterMachine->MagicDamageMin);
        *max = static_cast<int>(CharacterMachine->MagicDamageMax);
        return;
    }
    *min = static_cast<int>(CharacterMachine->MagicDamageMin) + d;
    *max = static_cast<int>(CharacterMachine->MagicDamageMax) + d + d / 2;
    const Engine::Object::HeroStatServices& services = Engine::Object::GetHeroStatServices();
    const std::uint16_t percent = static_cast<std::uint16_t>(services.setSpecialBonus(kMagicSpecialKind));
    if (percent != 0) {
        const float factor = static_cast<float>(percent) / 100.0f + 1.0f;
        *min = static_cast<int>(static_cast<float>(*min) * factor);
        *max = static_cast<int>(static_cast<float>(*max) * factor);
    }
    const int bonus = SetMasteryAndSpecial(skill);
    *min += bonus;
    *max += bonus;
}

void CCharacterManager::GetCurseSkillDamage(int skill, int* min, int* max) const
{
    if (min == nullptr || max == nullptr || CharacterMachine == nullptr)
        return;
    if (GetBaseClass(CharacterMachine->Class) != 5)
        return;
    if (IsUnboundSkill(skill)) {
        const int d = SkillDamageValue(skill);
        *min = static_cast<int>(CharacterMachine->CurseDamageMin) + d;
        *max = static_cast<int>(CharacterMachine->CurseDamageMax) + d + d / 2;
        return;
    }
    *min = static_cast<int>(CharacterMachine->CurseDamageMin);
    *max = static_cast<int>(CharacterMachine->CurseDamageMax);
}

void CCharacterManager::GetSkillDamage(int skill, int* min, int* max) const
{
    if (min == nullptr || max == nullptr)
        return;
    const int d = SkillDamageValue(skill);
    const int bonus = SetMasteryAndSpecial(skill);
    *min = d + bonus;
    *max = d + d / 2 + bonus;
}
