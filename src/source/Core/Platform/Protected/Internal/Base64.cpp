#include "Core/Platform/Protected/Internal/Base64.h"

#include <climits>

#include <openssl/evp.h>

namespace Core::Platform::Protected::Internal {
namespace {

// Index of a base64 digit, or -1.
int DigitValue(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// EVP_DecodeBlock accepts surrounding whitespace and ignores stray low bits
// of the last digit; both would let two different texts read as one value.
bool IsCanonical(std::string_view text, std::size_t& padding)
{
    if (text.size() % 4 != 0)
        return false;
    padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::size_t digits = text.size() - padding;
    for (std::size_t i = 0; i < digits; ++i) {
        if (DigitValue(text[i]) < 0)
            return false;
    }
    if (padding == 0)
        return true;
    const int last = DigitValue(text[digits - 1]);
    const int unusedBits = padding == 2 ? 0x0F : 0x03;
    return (last & unusedBits) == 0;
}

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX / 2))
        return {};
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text)
{
    std::size_t padding = 0;
    if (!IsCanonical(text, padding) || text.size() > static_cast<std::size_t>(INT_MAX))
        return std::nullopt;
    if (text.empty())
        return std::vector<std::uint8_t>{};
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0 || static_cast<std::size_t>(decoded) != bytes.size())
        return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Core::Platform::Protected::Internal
