#include "Engine/Object/HeroFormulaServices.h"

#include "Data/Items/ItemDatabase.h"
#include "Data/Items/ItemEnums.h"
#include "Engine/Object/ItemKindServices.h"

namespace Engine::Object {
namespace {

constexpr int kItemTypeCount = 8192;
constexpr int kBolts = 2055;  // group 4, index 7

Data::Items::WeaponKind WeaponKindOf(int itemType)
{
    const auto& summaries = Data::Items::ItemDatabase::GetInstance().summaries;
    if (itemType < 0 || itemType >= kItemTypeCount || static_cast<std::size_t>(itemType) >= summaries.size())
        return Data::Items::WeaponKind::None;
    return static_cast<Data::Items::WeaponKind>(summaries[static_cast<std::size_t>(itemType)].weaponKind);
}

HeroFormulaServices LeastForms()
{
    using Data::Items::WeaponKind;
    HeroFormulaServices s;
    s.isStaffOrBook = [](int type) {
        const WeaponKind kind = WeaponKindOf(type);
        return kind == WeaponKind::Staff || kind == WeaponKind::Book;
    };
    s.isShield = [](int type) { return WeaponKindOf(type) == WeaponKind::Shield; };
    s.isWeaponOrAmmunition = [](int type) {
        const WeaponKind kind = WeaponKindOf(type);
        return kind != WeaponKind::None && kind != WeaponKind::Shield;
    };
    s.isBowCrossbowOrAmmunition = [](int type) {
        const ItemKindServices& kinds = GetItemKindServices();
        return type >= 0 && (kinds.isBow(type) || kinds.isCrossbow(type) || kinds.isArrow(type) || type == kBolts);
    };
    s.damageOptionRaisesWizardry = [](const tagITEM&) { return false; };
    s.socketBonuses = [] { return SocketCombatBonuses{}; };
    s.setSpecialPercent = [](std::uint16_t&, int) {};
    s.fullSetLevel = [] { return std::optional<int>{}; };
    return s;
}

HeroFormulaServices& Services()
{
    static HeroFormulaServices services = LeastForms();
    return services;
}

}  // namespace

HeroFormulaServices& GetHeroFormulaServices()
{
    return Services();
}

void ResetHeroFormulaServices()
{
    Services() = LeastForms();
}

}  // namespace Engine::Object
