#include "Network/SignIn/DeviceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Core/Platform/Protected/SettingsStore.h"
#include "Network/SignIn/SecretText.h"
#include "Network/SignIn/TextChecks.h"

namespace vaar::net::loginticket {
namespace {

using Json = nlohmann::json;

bool WriteAll(int descriptor, std::string_view text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(descriptor, text.data() + written, text.size() - written);
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool NameIsAcceptable(std::string_view name)
{
    return name.empty() || IsValidTicketLoginName(name);
}

}  // namespace

std::filesystem::path DeviceFilePath(const std::filesystem::path& configFile)
{
    return configFile.parent_path() / "google_device.json";
}

std::filesystem::path ClassicDeviceFilePath(const std::filesystem::path& configFile)
{
    return configFile.parent_path() / "classic_device.json";
}

std::string SerializeDevice(std::string_view storedToken, std::string_view lastLoginName)
{
    Json object = Json::object();
    object["last"] = std::string(lastLoginName);
    object["token"] = std::string(storedToken);
    std::string text = object.dump(-1, ' ', false, Json::error_handler_t::replace);
    Wipe(object["token"].get_ref<std::string&>());
    return text;
}

std::optional<DeviceRecord> ParseDeviceText(std::string_view text)
{
    Json value = Json::parse(text.begin(), text.end(), nullptr, false, false);
    if (value.is_discarded() || !value.is_object())
        return std::nullopt;
    const auto token = value.find("token");
    if (token == value.end() || !token->is_string())
        return std::nullopt;
    DeviceRecord record;
    record.deviceToken = token->get<std::string>();
    Wipe(token->get_ref<std::string&>());
    const auto last = value.find("last");
    if (last != value.end()) {
        if (!last->is_string()) {
            Wipe(record.deviceToken);
            return std::nullopt;
        }
        record.lastLoginName = last->get<std::string>();
    }
    if (!NameIsAcceptable(record.lastLoginName)) {
        Wipe(record.deviceToken);
        return std::nullopt;
    }
    return record;
}

bool SaveDevice(const std::filesystem::path& path, const DeviceRecord& record,
                const Core::Platform::Protected::SettingsStore& store)
{
    if (!IsValidDeviceToken(record.deviceToken) || !NameIsAcceptable(record.lastLoginName))
        return false;
    auto sealed = store.Protect(record.deviceToken);
    if (!sealed)
        return false;
    std::string text = SerializeDevice(*sealed, record.lastLoginName);
    Wipe(*sealed);
    if (text.size() > kMaxDeviceFileBytes) {
        Wipe(text);
        return false;
    }

    std::filesystem::path temporary = path;
    temporary += ".tmp";
    bool ok = false;
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
        ok = ::fchmod(descriptor, 0600) == 0 && WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
        ok = (::close(descriptor) == 0) && ok;
        if (ok) {
            std::error_code error;
            std::filesystem::rename(temporary, path, error);
            ok = !error;
        }
    }
    Wipe(text);
    if (!ok) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    return ok;
}

std::optional<DeviceRecord> LoadDevice(const std::filesystem::path& path,
                                       const Core::Platform::Protected::SettingsStore& store)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error) || error)
        return std::nullopt;

    std::string text;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size <= kMaxDeviceFileBytes) {
        std::ifstream file(path, std::ios::binary);
        if (file)
            text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    auto record = ParseDeviceText(text);
    Wipe(text);
    if (record) {
        auto token = store.Unprotect(record->deviceToken);
        Wipe(record->deviceToken);
        if (token && IsValidDeviceToken(*token)) {
            record->deviceToken = std::move(*token);
            return record;
        }
        if (token)
            Wipe(*token);
    }
    DeleteDevice(path);
    return std::nullopt;
}

void DeleteDevice(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

}  // namespace vaar::net::loginticket
