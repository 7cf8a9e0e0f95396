#include "Network/SimpleModulus.h"

#include <cstring>

#include "Network/PacketFramer.h"

namespace vaar::net {
namespace {

constexpr std::uint32_t Low16(std::uint32_t value) { return value & 0xFFFFu; }

std::size_t EncipheredHeaderLength(std::uint8_t type) { return type == kFrameC4 ? 3 : 2; }

void WriteLength(std::vector<std::uint8_t>& frame, std::size_t header, std::size_t length)
{
    if (header == 3) {
        frame[1] = static_cast<std::uint8_t>(length >> 8);
        frame[2] = static_cast<std::uint8_t>(length);
    } else {
        frame[1] = static_cast<std::uint8_t>(length);
    }
}

}  // namespace

void WriteBlockValue(CipherBlock& block, std::size_t index, std::uint32_t value)
{
    // The value's stream order: its low byte, its second byte, then bits 17 and 16.
    const std::uint32_t piece = ((value & 0xFFu) << 10) | (((value >> 8) & 0xFFu) << 2) | ((value >> 16) & 0x3u);
    const std::size_t bit = 18 * index;
    const std::size_t first = bit / 8;
    const std::size_t shift = bit % 8;
    // Every value fits in three bytes of the 9-byte stream (shift + 18 <= 24).
    const std::uint32_t window = piece << (24 - 18 - shift);
    block[first] = static_cast<std::uint8_t>(block[first] | (window >> 16));
    block[first + 1] = static_cast<std::uint8_t>(window >> 8);
    block[first + 2] = static_cast<std::uint8_t>(window);
}

std::uint32_t ReadBlockValue(const CipherBlock& block, std::size_t index)
{
    const std::size_t bit = 18 * index;
    const std::size_t first = bit / 8;
    const std::size_t shift = bit % 8;
    const std::uint32_t window = (static_cast<std::uint32_t>(block[first]) << 16) |
                                 (static_cast<std::uint32_t>(block[first + 1]) << 8) | block[first + 2];
    const std::uint32_t piece = (window >> (24 - 18 - shift)) & 0x3FFFFu;
    return ((piece >> 10) & 0xFFu) | (((piece >> 2) & 0xFFu) << 8) | ((piece & 0x3u) << 16);
}

SimpleModulusEncryptor::SimpleModulusEncryptor(const SimpleModulusKeys& keys, SimpleModulusBlockFormat format)
    : m_keys(keys), m_format(format)
{
}

void SimpleModulusEncryptor::EncryptValues()
{
    std::array<std::uint32_t, 4> plain{};
    for (std::size_t i = 0; i < 4; ++i)
        plain[i] = static_cast<std::uint32_t>(m_plain[2 * i]) | (static_cast<std::uint32_t>(m_plain[2 * i + 1]) << 8);
    std::array<std::uint32_t, 4> e{};
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint32_t mixed = i == 0 ? (plain[0] ^ m_keys.xorKeys[0]) : (plain[i] ^ m_keys.xorKeys[i] ^ previous);
        const std::uint32_t modulus = m_keys.moduli[i];
        // Wraps at 2^32 before the remainder, as the servers compute it.
        const std::uint32_t product = mixed * m_keys.multipliers[i];
        e[i] = modulus == 0 ? 0 : product % modulus;
        previous = Low16(e[i]);
    }
    m_values[0] = e[0] ^ m_keys.xorKeys[0] ^ Low16(e[1]);
    m_values[1] = e[1] ^ m_keys.xorKeys[1] ^ Low16(e[2]);
    m_values[2] = e[2] ^ m_keys.xorKeys[2] ^ Low16(e[3]);
    m_values[3] = e[3];
}

void SimpleModulusEncryptor::EncryptBlock(CipherBlock& output, std::size_t count)
{
    EncryptValues();
    output.fill(0);
    for (std::size_t i = 0; i < 4; ++i)
        WriteBlockValue(output, i, m_values[i]);
    std::uint8_t checksum = m_format.checksumSeed;
    for (std::uint8_t byte : m_plain)
        checksum = static_cast<std::uint8_t>(checksum ^ byte);
    output[10] = checksum;
    output[9] = static_cast<std::uint8_t>(count ^ checksum ^ m_format.sizeMask);
}

std::optional<std::vector<std::uint8_t>> SimpleModulusEncryptor::Encrypt(std::span<const std::uint8_t> frame)
{
    if (frame.empty())
        return std::vector<std::uint8_t>();
    const std::uint8_t type = frame[0];
    if (type != kFrameC3 && type != kFrameC4)
        return std::vector<std::uint8_t>(frame.begin(), frame.end());
    const std::size_t header = EncipheredHeaderLength(type);
    if (frame.size() < header)
        return std::nullopt;

    const std::size_t body = frame.size() - header;
    const std::size_t plainStream = 1 + body;
    const std::size_t blocks = (plainStream + kPlainBlockSize - 1) / kPlainBlockSize;
    const std::size_t length = header + kCipherBlockSize * blocks;
    if (length > (header == 3 ? 65535u : 255u))
        return std::nullopt;

    std::vector<std::uint8_t> output(length, 0);
    output[0] = type;
    WriteLength(output, header, length);

    std::size_t taken = 0;
    for (std::size_t block = 0; block < blocks; ++block) {
        m_plain.fill(0);
        std::size_t count = 0;
        if (block == 0)
            m_plain[count++] = m_counter;
        const std::size_t room = kPlainBlockSize - count;
        const std::size_t chunk = body - taken < room ? body - taken : room;
        std::memcpy(m_plain.data() + count, frame.data() + header + taken, chunk);
        taken += chunk;
        count += chunk;
        CipherBlock enciphered{};
        EncryptBlock(enciphered, count);
        std::memcpy(output.data() + header + block * kCipherBlockSize, enciphered.data(), kCipherBlockSize);
    }
    m_plain.fill(0);  // the last block's plain bytes may be a secret's
    m_counter = static_cast<std::uint8_t>(m_counter + 1);
    return output;
}

SimpleModulusDecryptor::SimpleModulusDecryptor(const SimpleModulusKeys& keys, SimpleModulusBlockFormat format)
    : m_keys(keys), m_format(format)
{
}

void SimpleModulusDecryptor::ReadValues(const CipherBlock& input)
{
    for (std::size_t i = 0; i < 4; ++i)
        m_values[i] = ReadBlockValue(input, i);
}

void SimpleModulusDecryptor::DecryptValues(std::span<std::uint8_t, 8> output)
{
    auto& r = m_values;
    r[2] = r[2] ^ m_keys.xorKeys[2] ^ Low16(r[3]);
    r[1] = r[1] ^ m_keys.xorKeys[1] ^ Low16(r[2]);
    r[0] = r[0] ^ m_keys.xorKeys[0] ^ Low16(r[1]);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint32_t modulus = m_keys.moduli[i];
        const std::uint32_t product = r[i] * m_keys.multipliers[i];
        std::uint32_t word = (modulus == 0 ? 0 : product % modulus) ^ m_keys.xorKeys[i];
        if (i > 0)
            word ^= Low16(r[i - 1]);
        output[2 * i] = static_cast<std::uint8_t>(word);
        output[2 * i + 1] = static_cast<std::uint8_t>(word >> 8);
    }
}

std::pair<std::size_t, bool> SimpleModulusDecryptor::DecryptBlock(const CipherBlock& input,
                                                                  std::span<std::uint8_t, 8> output)
{
    ReadValues(input);
    DecryptValues(output);
    const std::uint8_t checksum = input[10];
    const std::size_t count = static_cast<std::uint8_t>(input[9] ^ checksum ^ m_format.sizeMask);
    std::uint8_t expected = m_format.checksumSeed;
    for (std::uint8_t byte : output)
        expected = static_cast<std::uint8_t>(expected ^ byte);
    return {count, count <= kPlainBlockSize && checksum == expected};
}

std::optional<std::vector<std::uint8_t>> SimpleModulusDecryptor::Decrypt(std::span<const std::uint8_t> frame)
{
    if (frame.empty())
        return std::vector<std::uint8_t>();
    const std::uint8_t type = frame[0];
    if (type != kFrameC3 && type != kFrameC4)
        return std::vector<std::uint8_t>(frame.begin(), frame.end());
    const std::size_t header = EncipheredHeaderLength(type);
    if (frame.size() <= header || (frame.size() - header) % kCipherBlockSize != 0)
        return std::nullopt;

    const std::size_t blocks = (frame.size() - header) / kCipherBlockSize;
    // Valid blocks carry at most 8 bytes each, so every 8-byte write below stays inside.
    std::vector<std::uint8_t> output((header - 1) + kPlainBlockSize * blocks, 0);
    std::size_t total = 0;
    for (std::size_t block = 0; block < blocks; ++block) {
        CipherBlock input{};
        std::memcpy(input.data(), frame.data() + header + block * kCipherBlockSize, kCipherBlockSize);
        const auto [count, valid] =
            DecryptBlock(input, std::span<std::uint8_t, 8>(output.data() + (header - 1) + total, kPlainBlockSize));
        if (!valid)
            return std::nullopt;
        if (block == 0 && output[header - 1] != m_counter)
            return std::nullopt;
        total += count;
    }
    m_counter = static_cast<std::uint8_t>(m_counter + 1);

    const std::size_t length = (header - 1) + total;
    if (length < header)
        return std::nullopt;
    output.resize(length);
    output[0] = type;
    WriteLength(output, header, length);
    return output;
}

}  // namespace vaar::net
