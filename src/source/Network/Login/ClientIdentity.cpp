#include "Network/Login/ClientIdentity.h"

#include <algorithm>

#include "Data/Deployment/DeploymentConfig.h"
#include "Network/Protocol/ProtocolState.h"

namespace Network::Login {
namespace {

constexpr std::string_view kVersionKey = "network.clientVersion";
constexpr std::string_view kSerialKey = "network.clientSerial";
constexpr std::string_view kFieldKeyKey = "records.xorTable";

ClientIdentity& Current()
{
    static ClientIdentity identity;
    return identity;
}

}  // namespace

ClientIdentity ReadClientIdentity(const Data::Deployment::DeploymentConfig& deployment,
                                  std::vector<std::string>& problems)
{
    ClientIdentity identity;
    if (const auto version = deployment.Find(kVersionKey)) {
        const bool digits = version->size() == identity.version.size() &&
                            std::all_of(version->begin(), version->end(), [](char c) { return c >= '0' && c <= '9'; });
        if (digits)
            std::copy(version->begin(), version->end(), identity.version.begin());
        else
            problems.push_back("deployment.cfg: network.clientVersion is not five digits; 20404 is used");
    }
    const auto serial = deployment.Find(kSerialKey);
    if (!serial) {
        problems.push_back("deployment.cfg: network.clientSerial is missing; no login can be sent");
    } else if (serial->size() != 16 ||
               !std::all_of(serial->begin(), serial->end(), [](char c) { return c >= 0x21 && c <= 0x7E; })) {
        problems.push_back(
            "deployment.cfg: network.clientSerial is not 16 printable characters; no login can be sent");
    } else {
        std::array<std::uint8_t, 16> bytes{};
        std::copy(serial->begin(), serial->end(), bytes.begin());
        identity.serial = bytes;
    }
    const auto table = deployment.FindBytes(kFieldKeyKey);
    if (table && table->size() == 3)
        identity.fieldKey = std::array<std::uint8_t, 3>{(*table)[0], (*table)[1], (*table)[2]};
    else
        problems.push_back("deployment.cfg: records.xorTable is missing or not three bytes; no server change can be "
                           "authenticated");
    return identity;
}

void SetClientIdentity(const ClientIdentity& identity)
{
    Current() = identity;
    Version = identity.version;
}

const ClientIdentity& CurrentClientIdentity()
{
    return Current();
}

}  // namespace Network::Login
