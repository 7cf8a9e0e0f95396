#pragma once
// The installation's device id: 16 random bytes made on first use, kept in
// the user folder and sent to the game server to tell installations apart.
// It is an identifier, not a secret.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace vaar::device {

inline constexpr std::string_view kDeviceIdFileName = "installation-device-id";
using DeviceId = std::array<std::uint8_t, 16>;

/// The id kept in `folder`/installation-device-id, made and written there
/// when missing or damaged. None when the folder is empty or the file cannot
/// be read or written.
[[nodiscard]] std::optional<DeviceId> LoadOrCreateDeviceId(const std::filesystem::path& folder);

/// Pointer to the 16 bytes of this installation's device id, valid for the
/// life of the process and the same on every call. Read from (or made in)
/// Core::Platform::UserFolder() on the first call; when that fails, a random
/// id for this run only (one warning on `platform`). Never null; safe from
/// any thread.
[[nodiscard]] const std::uint8_t* InstallationDeviceId();

}  // namespace vaar::device
