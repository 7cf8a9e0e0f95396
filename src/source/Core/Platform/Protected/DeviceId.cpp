#include "Core/Platform/Protected/DeviceId.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "Core/Platform/Folders.h"
#include "Core/Platform/Protected/Crypto.h"
#include "Core/Platform/Protected/Internal/KeyFile.h"
#include "Core/Utilities/Log/Log.h"

namespace vaar::device {
namespace {

DeviceId MakeInstallationDeviceId()
{
    if (auto stored = LoadOrCreateDeviceId(Core::Platform::UserFolder()))
        return *stored;
    // The server only needs the id to be stable where it can be; a run that
    // cannot keep one still gets a unique one.
    DeviceId id{};
    const bool random = vaar::crypto::FillRandom(id.data(), id.size());
    SPDLOG_LOGGER_WARN(vaar::log::Get("platform"), "Installation device id cannot be kept in the user folder; {}",
                       random ? "using one for this run only" : "the random generator failed, using zeros");
    return id;
}

}  // namespace

std::optional<DeviceId> LoadOrCreateDeviceId(const std::filesystem::path& folder)
{
    if (folder.empty())
        return std::nullopt;
    const auto bytes = Core::Platform::Protected::Internal::ReadOrCreateKeyFile(
        folder / kDeviceIdFileName, DeviceId{}.size(), "installation device id");
    if (!bytes)
        return std::nullopt;
    DeviceId id{};
    std::copy(bytes->begin(), bytes->end(), id.begin());
    return id;
}

const std::uint8_t* InstallationDeviceId()
{
    static const DeviceId id = MakeInstallationDeviceId();
    return id.data();
}

}  // namespace vaar::device
