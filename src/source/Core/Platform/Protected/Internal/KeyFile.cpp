#include "Core/Platform/Protected/Internal/KeyFile.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Core/Platform/Protected/Crypto.h"
#include "Core/Utilities/HexDigits.h"
#include "Core/Utilities/Log/Log.h"

namespace Core::Platform::Protected::Internal {
namespace {

// Larger files are damaged by definition; never read more than this.
constexpr std::size_t kMaxFileBytes = 4096;

std::string HexText(const std::vector<std::uint8_t>& bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    text.push_back('\n');
    return text;
}

enum class ReadResult : std::uint8_t { Missing, Read, Failed };

// A symbolic link is refused rather than followed: these files are only
// ever written by the client itself.
ReadResult ReadSmallFile(const std::filesystem::path& path, std::string& text, std::string& error)
{
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        const int code = errno;
        error = std::strerror(code);
        return code == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    }
    char buffer[512];
    ReadResult result = ReadResult::Read;
    while (text.size() <= kMaxFileBytes) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = std::strerror(errno);
            result = ReadResult::Failed;
            break;
        }
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return result;
}

bool WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// Writes `text` to a private temporary file beside `path`, then publishes
// it: `replace` renames over whatever is there; otherwise the file is linked
// into place only when no other process got there first, so a racing reader
// never sees a half-written value and both processes keep the winner's.
bool Publish(const std::filesystem::path& path, const std::string& text, bool replace, std::string& error)
{
    std::string temp = (path.parent_path() / (path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());  // created with mode 0600
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (!written)
        error = std::strerror(errno);
    ::close(fd);
    bool published = false;
    if (written) {
        if (!replace && ::link(temp.c_str(), path.c_str()) == 0) {
            published = true;
        } else if (!replace && errno == EEXIST) {
            published = true;  // another process won; the caller reads its value
        } else if (::rename(temp.c_str(), path.c_str()) == 0) {
            // Also the way for file systems without hard links.
            published = true;
        } else {
            error = std::strerror(errno);
        }
    }
    ::unlink(temp.c_str());
    return published;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ParseHexBytes(std::string_view text, std::size_t byteCount)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    text = first == std::string_view::npos ? std::string_view() : text.substr(first, last - first + 1);
    if (text.size() != byteCount * 2)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(byteCount);
    for (std::size_t i = 0; i < byteCount; ++i) {
        const auto high = Core::Utilities::HexDigitValue(text[2 * i]);
        const auto low = Core::Utilities::HexDigitValue(text[2 * i + 1]);
        if (!high || !low)
            return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(*high << 4 | *low);
    }
    return bytes;
}

std::optional<std::vector<std::uint8_t>> ReadOrCreateKeyFile(const std::filesystem::path& path,
                                                             std::size_t byteCount, std::string_view what)
{
    auto log = vaar::log::Get("platform");
    if (path.empty() || byteCount == 0)
        return std::nullopt;
    std::string text;
    std::string error;
    const ReadResult first = ReadSmallFile(path, text, error);
    if (first == ReadResult::Read) {
        if (auto bytes = ParseHexBytes(text, byteCount))
            return bytes;
        SPDLOG_LOGGER_WARN(log, "{} file {} is damaged; making a new one", what, path.string());
    } else if (first == ReadResult::Failed) {
        SPDLOG_LOGGER_ERROR(log, "{} file {} cannot be read: {}", what, path.string(), error);
        return std::nullopt;
    }

    std::vector<std::uint8_t> fresh(byteCount);
    if (!vaar::crypto::FillRandom(fresh.data(), fresh.size())) {
        SPDLOG_LOGGER_ERROR(log, "{}: the random generator failed", what);
        return std::nullopt;
    }
    if (!Publish(path, HexText(fresh), first == ReadResult::Read, error)) {
        SPDLOG_LOGGER_ERROR(log, "{} file {} cannot be written: {}", what, path.string(), error);
        return std::nullopt;
    }
    // Read back what was published: after a lost race it is the other
    // process's value, and both must agree.
    if (ReadSmallFile(path, text, error) != ReadResult::Read) {
        SPDLOG_LOGGER_ERROR(log, "{} file {} cannot be read after writing: {}", what, path.string(), error);
        return std::nullopt;
    }
    auto bytes = ParseHexBytes(text, byteCount);
    if (!bytes)
        SPDLOG_LOGGER_ERROR(log, "{} file {} is damaged right after writing", what, path.string());
    return bytes;
}

}  // namespace Core::Platform::Protected::Internal
