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
    std::optional<std::vector<std::uint8_t>> enciphered = m_encryptor.Encrypt(copy);
    // The copy is only XORed with a deployment constant, and a login frame
    // carries the password: it is wiped before its memory is released.
    volatile std::uint8_t* bytes = copy.data();
    for (std::size_t i = 0; i < copy.size(); ++i)
        bytes[i] = 0;
    return enciphered;
}

std::optional<std::vector<std::uint8_t>> ClientPacketCipher::DecryptIncoming(std::span<const std::uint8_t> frame)
{
    return m_decryptor.Decrypt(frame);
}

}  // namespace vaar::net
