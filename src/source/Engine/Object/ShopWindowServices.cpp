#include "Engine/Object/ShopWindowServices.h"

namespace Engine::Object {

namespace {

ShopWindowServices LeastForms()
{
    ShopWindowServices s;
    s.npcShopTaxRate = [] { return 0; };
    s.chaosTaxRate = [] { return 0; };
    s.isNpcShopOpen = [] { return false; };
    s.isRepairShop = [] { return false; };
    s.isInventoryOpen = [] { return false; };
    return s;
}

}  // namespace

ShopWindowServices& GetShopWindowServices()
{
    static ShopWindowServices services = LeastForms();
    return services;
}

void ResetShopWindowServices()
{
    GetShopWindowServices() = LeastForms();
}

}  // namespace Engine::Object
