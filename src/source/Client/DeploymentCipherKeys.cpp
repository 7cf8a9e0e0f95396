#include "Client/DeploymentCipherKeys.h"


#include "Data/Deployment/DeploymentConfig.h"
#include "Network/PacketCipherKeys.h"

namespace vaar::client {
namespace {

template <std::size_t N>
bool ReadWords(const Data::Deployment::DeploymentConfig& deployment, const std::string& key,
               std::array<std::uint32_t, N>& out, std::vector<std::string>& problems)
{
    const auto numbers = deployment.FindIntegers(key);
    if (!numbers || numbers->size() != N) {
        problems.push_back(Data::Deployment::DeploymentConfig::MissingValueText(key) + " (" + std::to_string(N) +
                           " numbers wanted)");
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if ((*numbers)[i] < 0 || (*numbers)[i] > 0xFFFFFFFF) {
            problems.push_back(Data::Deployment::DeploymentConfig::MissingValueText(key) + " (numbers above 32 bits)");
            return false;
        }
        out[i] = static_cast<std::uint32_t>((*numbers)[i]);
    }
    return true;
}

template <std::size_t N>
bool ReadBytes(const Data::Deployment::DeploymentConfig& deployment, const std::string& key,
               std::array<std::uint8_t, N>& out, std::vector<std::string>& problems)
{
    const auto bytes = deployment.FindBytes(key);
    if (!bytes || bytes->size() != N) {
        problems.push_back(Data::Deployment::DeploymentConfig::MissingValueText(key) + " (" + std::to_string(N) +
                           " bytes wanted)");
        return false;
    }
    for (std::size_t i = 0; i < N; ++i)
        out[i] = (*bytes)[i];
    return true;
}

bool ReadKeySet(const Data::Deployment::DeploymentConfig& deployment, const std::string& prefix,
                vaar::net::SimpleModulusKeys& keys, std::vector<std::string>& problems)
{
    bool ok = ReadWords(deployment, prefix + ".moduli", keys.moduli, problems);
    ok = ReadWords(deployment, prefix + ".multipliers", keys.multipliers, problems) && ok;
    ok = ReadWords(deployment, prefix + ".xorKeys", keys.xorKeys, problems) && ok;
    for (std::uint32_t modulus : keys.moduli) {
        if (ok && modulus == 0) {
            problems.push_back(Data::Deployment::DeploymentConfig::MissingValueText(prefix + ".moduli") +
                               " (a modulus of 0)");
            ok = false;
        }
    }
    return ok;
}

}  // namespace

std::optional<vaar::net::PacketCipherKeys> ReadPacketCipherKeys(const Data::Deployment::DeploymentConfig& deployment,
                                                                std::vector<std::string>& problems)
{
    vaar::net::PacketCipherKeys keys;
    bool ok = ReadKeySet(deployment, "network.cipher.encrypt", keys.clientEncryption, problems);
    ok = ReadKeySet(deployment, "network.cipher.decrypt", keys.clientDecryption, problems) && ok;
    std::array<std::uint8_t, 1> seed{};
    std::array<std::uint8_t, 1> mask{};
    ok = ReadBytes(deployment, "network.cipher.checksumSeed", seed, problems) && ok;
    ok = ReadBytes(deployment, "network.cipher.sizeMask", mask, problems) && ok;
    ok = ReadBytes(deployment, "network.xor32", keys.xor32Key, problems) && ok;
    ok = ReadBytes(deployment, "network.xor3", keys.xor3Keys, problems) && ok;
    if (!ok)
        return std::nullopt;
    keys.blockFormat = {seed[0], mask[0]};
    return keys;
}

}  // namespace vaar::client
