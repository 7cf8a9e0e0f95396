#include "Data/Files/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "Data/Content/Content.h"

namespace Data {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool ClimbsOut(const std::filesystem::path& path)
{
    if (path.is_absolute())
        return false;
    for (const auto& part : path) {
        if (part == "..")
            return true;
    }
    return false;
}

void RemoveQuietly(const std::filesystem::path& path)
{
    std::error_code ignored;
    if (!std::filesystem::is_directory(path, ignored))
        std::filesystem::remove(path, ignored);
}

// Writes all bytes to a new file and flushes them to the disk, so that the
// rename that follows never exposes a file whose bytes are still in flight.
bool WriteAndSync(const std::filesystem::path& path, std::string_view text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = true;
    std::size_t written = 0;
    while (ok && written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false;
        else
            written += static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0)
        ok = false;
    if (::close(fd) != 0)
        ok = false;
    return ok;
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& path)
{
    auto text = Content::ReadFile(path);
    if (text && text->size() > 2 && std::string_view(*text).substr(0, 3) == kByteOrderMark)
        text->erase(0, 3);
    return text;
}

std::filesystem::path GetTemporaryPath(const std::filesystem::path& path)
{
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

bool WriteTemporaryFile(const std::filesystem::path& path, std::string_view text, std::string& error)
{
    const std::filesystem::path temporary = GetTemporaryPath(path);
    std::error_code ec;
    const bool ok = !ClimbsOut(path) && !path.filename().empty()
                    && (temporary.parent_path().empty()
                        || std::filesystem::create_directories(temporary.parent_path(), ec) || !ec)
                    && WriteAndSync(temporary, text);
    if (!ok) {
        error = "could not be written";
        RemoveQuietly(temporary);
    }
    return ok;
}

bool ReplaceWithTemporaryFile(const std::filesystem::path& path, std::string& error)
{
    const std::filesystem::path temporary = GetTemporaryPath(path);
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "could not be replaced: " + ec.message();
        RemoveQuietly(temporary);
        return false;
    }
    Content::Refresh();
    return true;
}

bool WriteTextFile(const std::filesystem::path& path, std::string_view text, std::string& error)
{
    return WriteTemporaryFile(path, text, error) && ReplaceWithTemporaryFile(path, error);
}

std::filesystem::path ResolvePathIgnoringCase(const std::filesystem::path& path)
{
    std::error_code ec;
    if (path.empty() || std::filesystem::exists(path, ec))
        return path;
    std::filesystem::path resolved = path.root_path();
    bool matching = true;
    for (const auto& part : path.relative_path()) {
        std::filesystem::path next = resolved / part;
        if (matching && !std::filesystem::exists(next, ec)) {
            const std::string wanted = part.string();
            bool found = false;
            std::filesystem::directory_iterator it(resolved.empty() ? "." : resolved, ec);
            for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
                const std::string name = it->path().filename().string();
                if (name.size() != wanted.size())
                    continue;
                bool same = true;
                for (std::size_t i = 0; i < name.size() && same; ++i) {
                    auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
                    same = fold(name[i]) == fold(wanted[i]);
                }
                if (same) {
                    next = resolved / name;
                    found = true;
                    break;
                }
            }
            ec.clear();
            matching = found;
        }
        resolved = std::move(next);
    }
    return resolved;
}

}  // namespace Data
