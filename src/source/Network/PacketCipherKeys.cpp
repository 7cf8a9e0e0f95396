#include "Network/PacketCipherKeys.h"

#include <memory>

namespace vaar::net {
namespace {

std::unique_ptr<PacketCipherKeys>& Stored()
{
    static std::unique_ptr<PacketCipherKeys> keys;
    return keys;
}

}  // namespace

void SetPacketCipherKeys(const PacketCipherKeys& keys)
{
    Stored() = std::make_unique<PacketCipherKeys>(keys);
}

void ClearPacketCipherKeys()
{
    Stored().reset();
}

const PacketCipherKeys* ConfiguredPacketCipherKeys()
{
    return Stored().get();
}

}  // namespace vaar::net
