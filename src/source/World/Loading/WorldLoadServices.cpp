#include "World/Loading/WorldLoadServices.h"

namespace World::Loading {
namespace {

WorldLoadServices s_services;

}  // namespace

WorldLoadServices& Services()
{
    return s_services;
}

void ResetWorldLoadServices()
{
    s_services = {};
}

}  // namespace World::Loading
