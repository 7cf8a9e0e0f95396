#include "Network/ClientPacketCipher.h"

#include "Network/XorCipher.h"

namespace vaar::net {

ClientPacketCipher::ClientPacketCipher(const PacketCipherKeys& keys)
    : m_encryptor(keys.clientEncryption, keys.blockFormat),
      m_decryptor(keys.clientDecryption, keys.blockFormat),
      m_xor32Key(keys.xor32Key)
{
}

std::optional<std::vector<std::uint8_t>> ClientPacketCipher::EncryptOutgoing(std::span<const std::uint8_t> frame)
{
    std::vector<std::uint8_t> copy(frame.begin(), frame.end());
    Xor32Encrypt(copy, m_xor32Key);
    return m_encryptor.Encrypt(copy);
}

std::optional<std::vector<std::uint8_t>> ClientPacketCipher::DecryptIncoming(std::span<const std::uint8_t> frame)
{
    return m_decryptor.Decrypt(frame);
}

}  // namespace vaar::net
