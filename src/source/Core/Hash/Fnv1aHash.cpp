#include "Core/Hash/Fnv1aHash.h"

namespace Core::Hash {

std::uint64_t Fnv1aHash(std::span<const std::byte> bytes, std::uint64_t value)
{
    for (const std::byte b : bytes) {
        value ^= static_cast<std::uint8_t>(b);
        value *= kFnv1aPrime;
    }
    return value;
}

std::uint64_t Fnv1aHash(std::string_view text, std::uint64_t value)
{
    return Fnv1aHash(std::as_bytes(std::span(text.data(), text.size())), value);
}

}  // namespace Core::Hash
