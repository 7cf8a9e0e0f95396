#include "Network/World/InWorldHooks.h"

namespace Network::World {

InWorldHooks& GetInWorldHooks()
{
    static InWorldHooks hooks;
    return hooks;
}

void ResetInWorldHooks()
{
    GetInWorldHooks() = InWorldHooks{};
}

}  // namespace Network::World
