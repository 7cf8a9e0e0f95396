#include "GameLogic/HeroControl/Arrows.h"

#include "Engine/Object/CharacterMachine.h"
#include "GameLogic/HeroControl/HeroControlServices.h"
#include "GameLogic/HeroControl/HeroFacts.h"

namespace GameLogic::HeroControl {

namespace {

constexpr int kArrowItem = 2063;
constexpr int kBoltItem = 2055;

int BowType()
{
    const auto& f = GetHeroControlServices().heroBowType;
    return f ? f() : 0;
}

bool IsArcher()
{
    return HeroBaseClass() == 2;
}

const tagITEM* Hand(int slot)
{
    return CharacterMachine != nullptr ? &CharacterMachine->Equipment[slot] : nullptr;
}

void Log(const wchar_t* text, int type)
{
    if (const auto& log = GetHeroControlServices().systemLog)
        log(text, type);
}

}  // namespace

int AmmunitionOfBow(int bowType)
{
    return bowType == 1 ? kArrowItem : bowType == 2 ? kBoltItem : -1;
}

}  // namespace GameLogic::HeroControl

using namespace GameLogic::HeroControl;

int SearchArrow()
{
    const int type = AmmunitionOfBow(BowType());
    const auto& find = GetHeroControlServices().findItemFromEnd;
    if (!IsArcher() || type < 0 || !find)
        return -1;
    return find(type);
}

int SearchArrowCount()
{
    const int type = AmmunitionOfBow(BowType());
    const auto& count = GetHeroControlServices().countItems;
    if (!IsArcher() || type < 0 || !count)
        return 0;
    return count(type);
}

void ReloadArrow()
{
    const int index = SearchArrow();
    if (index < 0) {
        Log(L"No more arrows", 4);
        return;
    }
    const auto& services = GetHeroControlServices();
    if (!IsArcher() || (services.itemOnCursor && services.itemOnCursor()))
        return;
    const tagITEM* right = Hand(0);
    const tagITEM* left = Hand(1);
    if (right == nullptr || left == nullptr)
        return;
    int slot = -1;
    const int bow = BowType();
    if (bow == 1 && right->Type == -1)
        slot = 0;
    else if (bow == 2 && left->Type == -1)
        slot = 1;
    if (slot < 0)
        return;
    if (services.reloadAmmunition)
        services.reloadAmmunition(index, slot);
    Log(L"Arrows reloaded", 3);
}

bool CheckArrow()
{
    const int bow = BowType();
    if (bow == 0)
        return true;
    const tagITEM* right = Hand(0);
    const tagITEM* left = Hand(1);
    const auto& isArrow = GetHeroControlServices().isArrowType;
    if (bow == 1 && right != nullptr && right->Type != -1 && isArrow && isArrow(right->Type) && right->Durability > 0)
        return true;
    if (bow == 2 && left != nullptr && left->Type == 2055 && left->Durability > 0)
        return true;
    ReloadArrow();
    return false;
}
