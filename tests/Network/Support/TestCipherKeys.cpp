#include "Network/Support/TestCipherKeys.h"

namespace vaar::test {
namespace {

// Moduli below 2^17 and multipliers below 2^15 keep every product below 2^32.
constexpr std::array<std::uint32_t, 4> kUpModuli = {69338, 70115, 80167, 106656};
constexpr std::array<std::uint32_t, 4> kUpMultipliers = {29811, 7888, 20666, 19105};
constexpr std::array<std::uint32_t, 4> kDownModuli = {68589, 73256, 103652, 110127};
constexpr std::array<std::uint32_t, 4> kDownMultipliers = {18242, 18709, 18719, 17425};
constexpr std::array<std::uint32_t, 4> kUpXor = {56045, 41175, 61027, 59399};
constexpr std::array<std::uint32_t, 4> kDownXor = {47393, 39291, 32561, 23562};

std::uint32_t Inverse(std::uint32_t value, std::uint32_t modulus)
{
    std::int64_t t = 0, newT = 1, r = modulus, newR = value;
    while (newR != 0) {
        const std::int64_t q = r / newR;
        std::int64_t swap = t - q * newT;
        t = newT;
        newT = swap;
        swap = r - q * newR;
        r = newR;
        newR = swap;
    }
    return static_cast<std::uint32_t>(t < 0 ? t + modulus : t);
}

vaar::net::SimpleModulusKeys Keys(const std::array<std::uint32_t, 4>& moduli,
                                  const std::array<std::uint32_t, 4>& multipliers,
                                  const std::array<std::uint32_t, 4>& xorKeys, bool inverse)
{
    vaar::net::SimpleModulusKeys keys;
    keys.moduli = moduli;
    keys.xorKeys = xorKeys;
    for (std::size_t i = 0; i < 4; ++i)
        keys.multipliers[i] = inverse ? Inverse(multipliers[i], moduli[i]) : multipliers[i];
    return keys;
}

vaar::net::PacketCipherKeys Common()
{
    vaar::net::PacketCipherKeys keys;
    keys.blockFormat = {0x3D, 0xA7};
    for (std::size_t i = 0; i < keys.xor32Key.size(); ++i)
        keys.xor32Key[i] = static_cast<std::uint8_t>(0x5B + 37 * i);
    keys.xor3Keys = {0xFC, 0xCF, 0xAB};
    return keys;
}

}  // namespace

vaar::net::PacketCipherKeys ClientSideKeys()
{
    vaar::net::PacketCipherKeys keys = Common();
    keys.clientEncryption = Keys(kUpModuli, kUpMultipliers, kUpXor, false);
    keys.clientDecryption = Keys(kDownModuli, kDownMultipliers, kDownXor, true);
    return keys;
}

vaar::net::PacketCipherKeys ServerSideKeys()
{
    vaar::net::PacketCipherKeys keys = Common();
    keys.clientEncryption = Keys(kDownModuli, kDownMultipliers, kDownXor, false);
    keys.clientDecryption = Keys(kUpModuli, kUpMultipliers, kUpXor, true);
    return keys;
}

}  // namespace vaar::test
