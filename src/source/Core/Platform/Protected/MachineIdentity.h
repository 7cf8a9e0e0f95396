#pragma once
// The identity that binds protected values to this machine.
//
// It is the system's machine id when the system has one; otherwise a random
// identity kept in the user folder, which still tells installations apart but
// moves with a copied user folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Core::Platform::Protected {

inline constexpr std::string_view kSystemMachineIdPath = "/etc/machine-id";
inline constexpr std::string_view kIdentityFileName = "machine-identity";

/// Where an identity came from, for the log.
enum class IdentitySource : unsigned char { System, UserFolder };

struct MachineIdentity {
    std::string value;  // secret-ish: never logged
    IdentitySource source = IdentitySource::System;
};

/// The machine id in `systemFile` when it holds 32 hexadecimal digits (the
/// "uninitialized" placeholder of an early boot does not count); else the
/// identity in `userFolder`/machine-identity, made on first use. None when
/// neither can be had (no usable system id and no writable user folder).
[[nodiscard]] std::optional<MachineIdentity> FindMachineIdentity(const std::filesystem::path& systemFile,
                                                                 const std::filesystem::path& userFolder);

}  // namespace Core::Platform::Protected
