#include "Core/Platform/Protected/Crypto.h"

#include <climits>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace vaar::crypto {

bool FillRandom(std::uint8_t* buffer, std::size_t length)
{
    // RAND_bytes takes an int; refusing 2^31 and above keeps the length from
    // wrapping into a short or negative request.
    if (buffer == nullptr || length > static_cast<std::size_t>(INT_MAX))
        return false;
    if (length == 0)
        return true;
    return RAND_bytes(buffer, static_cast<int>(length)) == 1;
}

bool Sha256(const void* data, std::size_t size, Sha256Digest& out)
{
    out.fill(0);
    if (data == nullptr && size != 0)
        return false;
    // EVP_Digest wants a readable pointer even for the empty message.
    static constexpr std::uint8_t kNothing = 0;
    const void* input = size == 0 ? &kNothing : data;
    unsigned int written = 0;
    if (EVP_Digest(input, size, out.data(), &written, EVP_sha256(), nullptr) != 1 || written != out.size()) {
        out.fill(0);
        return false;
    }
    return true;
}

std::string ToHex(const Sha256Digest& digest)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    for (std::uint8_t byte : digest) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

}  // namespace vaar::crypto
