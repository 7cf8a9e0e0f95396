#include "Render/Models/Cipher/BmdModulusCipher.h"


#include <cryptopp/3way.h>
#include <cryptopp/cast.h>
#include <cryptopp/gost.h>
#include <cryptopp/idea.h>
#include <cryptopp/mars.h>
#include <cryptopp/rc5.h>
#include <cryptopp/rc6.h>
#include <cryptopp/tea.h>

#include "Render/Models/Cipher/Internal/CipherFactory.h"
#include "Render/Models/Cipher/ModelFileKeys.h"

namespace Render::Models::BmdModulusCipher {

namespace {

constexpr CipherInfo kCiphers[8] = {
    {"TEA", 16, 8},       {"3-Way", 12, 12}, {"CAST-128", 16, 8}, {"RC5", 16, 8},
    {"RC6", 16, 16},      {"MARS", 16, 16},  {"IDEA", 16, 8},     {"GOST", 32, 8},
};

template <typename Cipher>
std::unique_ptr<CryptoPP::BlockTransformation> Make(std::span<const std::uint8_t> key, std::size_t length)
{
    return std::make_unique<Cipher>(key.data(), length);
}

template <bool Encrypt>
std::unique_ptr<CryptoPP::BlockTransformation> Create(std::uint8_t selector, std::span<const std::uint8_t> key)
{
    const std::size_t index = selector & 7u;
    const std::size_t length = kCiphers[index].keyLength;
    if (key.size() < length)
        return nullptr;
    using namespace CryptoPP;
    switch (index) {
    case 0: return Make<std::conditional_t<Encrypt, TEA::Encryption, TEA::Decryption>>(key, length);
    case 1: return Make<std::conditional_t<Encrypt, ThreeWay::Encryption, ThreeWay::Decryption>>(key, length);
    case 2: return Make<std::conditional_t<Encrypt, CAST128::Encryption, CAST128::Decryption>>(key, length);
    case 3: return Make<std::conditional_t<Encrypt, RC5::Encryption, RC5::Decryption>>(key, length);
    case 4: return Make<std::conditional_t<Encrypt, RC6::Encryption, RC6::Decryption>>(key, length);
    case 5: return Make<std::conditional_t<Encrypt, MARS::Encryption, MARS::Decryption>>(key, length);
    case 6: return Make<std::conditional_t<Encrypt, IDEA::Encryption, IDEA::Decryption>>(key, length);
    default: return Make<std::conditional_t<Encrypt, GOST::Encryption, GOST::Decryption>>(key, length);
    }
}

// Runs the cipher over the whole blocks of [first, first + size).
void ProcessBlocks(const CryptoPP::BlockTransformation& cipher, std::uint8_t* first, std::size_t size)
{
    const std::size_t block = cipher.BlockSize();
    for (std::size_t done = 0; done + block <= size; done += block)
        cipher.ProcessBlock(first + done);
}

}  // namespace

FirstStageKey DefaultFirstStageKey()
{
    FirstStageKey key{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(kDefaultFirstStageKey[i]);
    return key;
}

CipherInfo CipherFor(std::uint8_t selector)
{
    return kCiphers[selector & 7u];
}

std::unique_ptr<CryptoPP::BlockTransformation> CreateDecryption(std::uint8_t selector,
                                                                std::span<const std::uint8_t> key)
{
    return Create<false>(selector, key);
}

std::unique_ptr<CryptoPP::BlockTransformation> CreateEncryption(std::uint8_t selector,
                                                                std::span<const std::uint8_t> key)
{
    return Create<true>(selector, key);
}

bool DecryptInPlace(std::uint8_t* data, std::size_t size, const FirstStageKey& firstStageKey)
{
    if (data == nullptr || size < kMinimumRegion)
        return false;
    try {
        const auto first = CreateDecryption(data[1], firstStageKey);
        if (!first)
            return false;
        const std::size_t span = FirstStageSpan(first->BlockSize());
        const std::size_t length = size - kHeaderSize;
        if (4 * span < length)
            ProcessBlocks(*first, data + 2 + length / 2, span);
        if (span < length) {
            ProcessBlocks(*first, data + size - span, span);
            ProcessBlocks(*first, data + 2, span);
        }
        const auto second = CreateDecryption(data[0], std::span<const std::uint8_t>(data + 2, 32));
        if (!second)
            return false;
        ProcessBlocks(*second, data + kHeaderSize, length);
    } catch (const CryptoPP::Exception&) {
        return false;
    }
    return true;
}

bool DecryptInPlace(std::uint8_t* data, std::size_t size)
{
    const auto& key = CurrentModelFileKeys().firstStageKey;
    return key.has_value() && DecryptInPlace(data, size, *key);
}

}  // namespace Render::Models::BmdModulusCipher
