#include "Network/World/WorldHooks.h"

namespace Network::World {

int SendDropItem = -1;

WorldHooks& GetWorldHooks()
{
    static WorldHooks hooks;
    return hooks;
}

void ResetWorldHooks()
{
    GetWorldHooks() = WorldHooks{};
}

}  // namespace Network::World
