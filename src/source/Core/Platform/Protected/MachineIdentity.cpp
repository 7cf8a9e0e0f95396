#include "Core/Platform/Protected/MachineIdentity.h"

#include <fstream>

#include "Core/Platform/Protected/Internal/KeyFile.h"

namespace Core::Platform::Protected {
namespace {

constexpr std::size_t kIdentityBytes = 16;
constexpr std::size_t kIdentityBytesInFile = 32;

std::optional<std::string> ReadSystemMachineId(const std::filesystem::path& file)
{
    if (file.empty())
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text;
    char buffer[128];
    in.read(buffer, sizeof buffer);
    text.assign(buffer, static_cast<std::size_t>(in.gcount()));
    const auto bytes = Internal::ParseHexBytes(text, kIdentityBytes);
    if (!bytes)
        return std::nullopt;
    // The hexadecimal text itself, lower-cased, so that the same id written
    // in either case binds the same key.
    std::string identity;
    static constexpr char kDigits[] = "0123456789abcdef";
    for (std::uint8_t byte : *bytes) {
        identity.push_back(kDigits[byte >> 4]);
        identity.push_back(kDigits[byte & 0x0F]);
    }
    return identity;
}

}  // namespace

std::optional<MachineIdentity> FindMachineIdentity(const std::filesystem::path& systemFile,
                                                   const std::filesystem::path& userFolder)
{
    if (auto id = ReadSystemMachineId(systemFile))
        return MachineIdentity{std::move(*id), IdentitySource::System};
    if (userFolder.empty())
        return std::nullopt;
    auto bytes = Internal::ReadOrCreateKeyFile(userFolder / kIdentityFileName, kIdentityBytesInFile, "machine identity");
    if (!bytes)
        return std::nullopt;
    return MachineIdentity{std::string(bytes->begin(), bytes->end()), IdentitySource::UserFolder};
}

}  // namespace Core::Platform::Protected
