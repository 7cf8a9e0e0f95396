#include "Render/Models/Cipher/BmdCipherWriter.h"

#include <span>

#include "Render/Models/Cipher/Internal/CipherFactory.h"

namespace vaar::test {

namespace {

void Blocks(const CryptoPP::BlockTransformation& cipher, std::uint8_t* first, std::size_t size)
{
    const std::size_t block = cipher.BlockSize();
    for (std::size_t done = 0; done + block <= size; done += block)
        cipher.ProcessBlock(first + done);
}

}  // namespace

std::vector<std::uint8_t> MakeCipherRegion(std::uint8_t secondSelector, std::uint8_t firstSelector,
                                           const std::vector<std::uint8_t>& plain, std::size_t size)
{
    std::vector<std::uint8_t> region(size, 0);
    if (size < 34)
        return region;
    region[0] = secondSelector;
    region[1] = firstSelector;
    for (std::size_t i = 0; i < 32; ++i)
        region[2 + i] = static_cast<std::uint8_t>(0x41 + (i * 7) % 26);
    for (std::size_t i = 0; i < plain.size() && 34 + i < size; ++i)
        region[34 + i] = plain[i];
    return region;
}

bool EncryptInPlace(std::uint8_t* data, std::size_t size,
                    const Render::Models::BmdModulusCipher::FirstStageKey& firstStageKey)
{
    namespace Cipher = Render::Models::BmdModulusCipher;
    if (data == nullptr || size < Cipher::kMinimumRegion)
        return false;
    const std::size_t length = size - 34;
    const auto second = Cipher::CreateEncryption(data[0], std::span<const std::uint8_t>(data + 2, 32));
    Blocks(*second, data + 34, length);
    const auto first = Cipher::CreateEncryption(data[1], firstStageKey);
    const std::size_t span = Cipher::FirstStageSpan(first->BlockSize());
    // Reverse order of the decipher: start, end, middle.
    if (span < length) {
        Blocks(*first, data + 2, span);
        Blocks(*first, data + size - span, span);
    }
    if (4 * span < length)
        Blocks(*first, data + 2 + length / 2, span);
    return true;
}

}  // namespace vaar::test
