#include "Network/XorCipher.h"

#include "Network/PacketFramer.h"

namespace vaar::net {
namespace {

std::size_t XorHeaderLength(std::span<const std::uint8_t> frame)
{
    // Only the length width matters here; any other type byte counts as one-byte.
    return (frame[0] == kFrameC2 || frame[0] == kFrameC4) ? 3 : 2;
}

}  // namespace

void Xor32Encrypt(std::span<std::uint8_t> frame, const std::array<std::uint8_t, 32>& key)
{
    if (frame.empty())
        return;
    const std::size_t header = XorHeaderLength(frame);
    for (std::size_t i = header + 1; i < frame.size(); ++i)
        frame[i] = static_cast<std::uint8_t>(frame[i] ^ key[i % 32] ^ frame[i - 1]);
}

void Xor32Decrypt(std::span<std::uint8_t> frame, const std::array<std::uint8_t, 32>& key)
{
    if (frame.empty())
        return;
    const std::size_t header = XorHeaderLength(frame);
    if (frame.size() < header + 2)
        return;
    for (std::size_t i = frame.size() - 1; i >= header + 1; --i)
        frame[i] = static_cast<std::uint8_t>(frame[i] ^ key[i % 32] ^ frame[i - 1]);
}

void Xor3Encrypt(std::span<std::uint8_t> field, const std::array<std::uint8_t, 3>& keys)
{
    for (std::size_t i = 0; i < field.size(); ++i)
        field[i] = static_cast<std::uint8_t>(field[i] ^ keys[i % 3]);
}

}  // namespace vaar::net
