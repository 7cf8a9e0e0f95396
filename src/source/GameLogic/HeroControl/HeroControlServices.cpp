#include "GameLogic/HeroControl/HeroControlServices.h"

namespace GameLogic::HeroControl {

namespace {
HeroControlServices g_services;
}

HeroControlServices& GetHeroControlServices()
{
    return g_services;
}

void ResetHeroControlServices()
{
    g_services = HeroControlServices{};
}

}  // namespace GameLogic::HeroControl
