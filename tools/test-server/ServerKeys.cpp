#include "ServerKeys.h"

#include <algorithm>

#include "Client/DeploymentCipherKeys.h"
#include "Data/Deployment/DeploymentConfig.h"

namespace Tools::TestServer {
namespace {

// Both sides compute in 32 bits and let products wrap; a multiplier only
// undoes its inverse when no product of a value below the modulus wraps.
bool Fits(std::uint32_t multiplier, std::uint32_t modulus)
{
    return static_cast<std::uint64_t>(multiplier) * (modulus - 1) <= 0xFFFFFFFFull;
}

std::optional<vaar::net::SimpleModulusKeys> Inverted(const vaar::net::SimpleModulusKeys& keys)
{
    vaar::net::SimpleModulusKeys out = keys;
    for (std::size_t i = 0; i < keys.moduli.size(); ++i) {
        const auto inverse = InverseModulo(keys.multipliers[i], keys.moduli[i]);
        if (!inverse || !Fits(keys.multipliers[i], keys.moduli[i]) || !Fits(*inverse, keys.moduli[i]))
            return std::nullopt;
        out.multipliers[i] = *inverse;
    }
    return out;
}

}  // namespace

std::optional<std::uint32_t> InverseModulo(std::uint32_t value, std::uint32_t modulus)
{
    if (modulus == 0)
        return std::nullopt;
    std::int64_t t = 0, newT = 1;
    std::int64_t r = modulus, newR = value % modulus;
    while (newR != 0) {
        const std::int64_t q = r / newR;
        std::int64_t next = t - q * newT;
        t = newT;
        newT = next;
        next = r - q * newR;
        r = newR;
        newR = next;
    }
    if (r != 1)
        return std::nullopt;
    return static_cast<std::uint32_t>(t < 0 ? t + modulus : t);
}

std::optional<vaar::net::PacketCipherKeys> ServerSideCipher(const vaar::net::PacketCipherKeys& client)
{
    // The client's decryption set holds the inverses of the server's
    // multipliers; the server's decryption set holds the inverses of the
    // client's.
    const auto encrypt = Inverted(client.clientDecryption);
    const auto decrypt = Inverted(client.clientEncryption);
    if (!encrypt || !decrypt)
        return std::nullopt;
    vaar::net::PacketCipherKeys server = client;
    server.clientEncryption = *encrypt;
    server.clientDecryption = *decrypt;
    return server;
}

std::optional<ServerKeys> ReadServerKeys(const Data::Deployment::DeploymentConfig& deployment,
                                         std::vector<std::string>& problems)
{
    const std::size_t before = problems.size();
    ServerKeys keys;
    if (const auto client = vaar::client::ReadPacketCipherKeys(deployment, problems)) {
        if (const auto server = ServerSideCipher(*client))
            keys.cipher = *server;
        else
            problems.push_back("deployment.cfg: network.cipher: a multiplier has no inverse modulo its modulus, or it "
                               "or its inverse wraps a product at 32 bits; the keys cannot be served");
    }
    if (const auto version = deployment.Find("network.clientVersion")) {
        if (version->size() == 5 && std::all_of(version->begin(), version->end(), [](char c) { return c >= '0' && c <= '9'; }))
            std::copy(version->begin(), version->end(), keys.clientVersion.begin());
        else
            problems.push_back("deployment.cfg: network.clientVersion is not five digits");
    }
    const auto serial = deployment.Find("network.clientSerial");
    if (serial && serial->size() == 16)
        std::copy(serial->begin(), serial->end(), keys.clientSerial.begin());
    else
        problems.push_back(Data::Deployment::DeploymentConfig::MissingValueText("network.clientSerial"));
    const auto table = deployment.FindBytes("records.xorTable");
    if (table && table->size() == 3)
        std::copy(table->begin(), table->end(), keys.fieldKey.begin());
    else
        problems.push_back(Data::Deployment::DeploymentConfig::MissingValueText("records.xorTable"));
    if (problems.size() != before)
        return std::nullopt;
    return keys;
}

}  // namespace Tools::TestServer
