#pragma once
// Remembered-device files beside config.ini: "google_device.json" for the
// external-identity sign-in and "classic_device.json" for the remembered
// password login. Each holds one compact JSON object {"last":..,"token":..}
// of at most 1,024 bytes, mode 0600, written through a ".tmp" twin that is
// flushed and renamed over the file, so a failed write never leaves a partial
// file. A file that does not pass validation is deleted on loading.
//
// The "token" member holds the token sealed by the protected settings store
// (see Core/Platform/Protected/SettingsStore.h); a token that does not unseal
// makes the file invalid. The functions take the store to use; tests pass
// their own. Touches only the file system; no locks; any thread.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Core::Platform::Protected {
class SettingsStore;
}

namespace vaar::net::loginticket {

inline constexpr std::uintmax_t kMaxDeviceFileBytes = 1024;

struct DeviceRecord {
    std::string deviceToken;    // 43 base64url characters
    std::string lastLoginName;  // empty or a ticket login name
};

[[nodiscard]] std::filesystem::path DeviceFilePath(const std::filesystem::path& configFile);
[[nodiscard]] std::filesystem::path ClassicDeviceFilePath(const std::filesystem::path& configFile);

/// The file text for `record` whose "token" is `storedToken` (the sealed
/// form); members in the order "last", "token".
[[nodiscard]] std::string SerializeDevice(std::string_view storedToken, std::string_view lastLoginName);
/// Reads the file text; the token comes back as stored (sealed) text.
[[nodiscard]] std::optional<DeviceRecord> ParseDeviceText(std::string_view text);

/// Writes `record` (refused, touching nothing, when its token or name is not
/// valid or the store cannot seal); true when the file now holds it.
[[nodiscard]] bool SaveDevice(const std::filesystem::path& path, const DeviceRecord& record,
                              const Core::Platform::Protected::SettingsStore& store);
/// The record of a valid file; none when missing. A file that is there but
/// not valid (too big, not JSON, wrong members, token that does not unseal
/// or is not a device token) is deleted.
[[nodiscard]] std::optional<DeviceRecord> LoadDevice(const std::filesystem::path& path,
                                                     const Core::Platform::Protected::SettingsStore& store);
/// Removes the file; a missing file or an error is ignored.
void DeleteDevice(const std::filesystem::path& path);

}  // namespace vaar::net::loginticket
