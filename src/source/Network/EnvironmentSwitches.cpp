#include "Network/EnvironmentSwitches.h"

#include <cstdlib>
#include <cstring>

namespace vaar::net {

bool IsSwitchValueOn(const char* value)
{
    return value != nullptr && std::strcmp(value, "1") == 0;
}

bool PacketLogEnabled()
{
    static const bool enabled = IsSwitchValueOn(std::getenv("VAAR_PACKET_LOG"));
    return enabled;
}

bool NetworkDiagnosticsEnabled()
{
    static const bool enabled = IsSwitchValueOn(std::getenv("VAAR_NETWORK_DIAGNOSTICS"));
    return enabled;
}

}  // namespace vaar::net
