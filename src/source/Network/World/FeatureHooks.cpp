#include "Network/World/FeatureHooks.h"

namespace Network::World {

FeatureHooks& GetFeatureHooks()
{
    static FeatureHooks hooks;
    return hooks;
}

void ResetFeatureHooks()
{
    GetFeatureHooks() = FeatureHooks{};
}

}  // namespace Network::World
