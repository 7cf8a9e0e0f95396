#include "GameLogic/HeroControl/HeroFacts.h"

#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterTable.h"
#include "GameLogic/HeroControl/HeroControlServices.h"

namespace GameLogic::HeroControl {

int HeroLevel()
{
    if (const auto& f = GetHeroControlServices().heroLevel)
        return f();
    if (CharacterAttribute != nullptr)
        return CharacterAttribute->Level;
    return Hero != nullptr ? Hero->Level : 0;
}

int HeroResets()
{
    if (const auto& f = GetHeroControlServices().heroResets)
        return f();
    return CharacterAttribute != nullptr ? CharacterAttribute->ResetCount : 0;
}

int HeroBaseClass()
{
    if (const auto& f = GetHeroControlServices().heroBaseClass)
        return f();
    if (CharacterAttribute != nullptr)
        return gCharacterManager.GetBaseClass(CharacterAttribute->Class);
    return Hero != nullptr ? gCharacterManager.GetBaseClass(Hero->Class) : 0;
}

int HeroSlotSkill()
{
    if (Hero == nullptr || CharacterAttribute == nullptr || Hero->SkillSlot < 0 ||
        Hero->SkillSlot >= kMaxHeroSkills)
        return 0;
    return CharacterAttribute->Skill[Hero->SkillSlot];
}

}  // namespace GameLogic::HeroControl
