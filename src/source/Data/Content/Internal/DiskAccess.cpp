#include "Data/Content/Internal/DiskAccess.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace Content::Internal {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::optional<std::string> ReadDiskFile(const std::filesystem::path& path, std::string* error)
{
    const auto fail = [&](const std::string& reason) -> std::optional<std::string> {
        if (error != nullptr)
            *error = path.generic_string() + ": " + reason;
        return std::nullopt;
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return fail("not found");
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return fail(std::string("could not be opened: ") + std::strerror(errno));
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        bytes.append(buffer, got);
        if (got < sizeof buffer)
            break;
    }
    if (std::ferror(file.get()))
        return fail("could not be read");
    return bytes;
}

ProbeResult ProbeDisk(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    switch (status.type()) {
    case std::filesystem::file_type::not_found:
        return ProbeResult::Nothing;
    case std::filesystem::file_type::regular:
        return ProbeResult::File;
    case std::filesystem::file_type::directory:
        return ProbeResult::Folder;
    default:
        return ec ? ProbeResult::Other : (status.type() == std::filesystem::file_type::none ? ProbeResult::Nothing
                                                                                              : ProbeResult::Other);
    }
}

std::vector<Entry> ListDiskFolder(const std::filesystem::path& folder)
{
    std::vector<Entry> entries;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec)
        return entries;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        std::error_code typeError;
        entries.push_back(Entry{it->path().filename().string(), it->is_directory(typeError)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

}  // namespace Content::Internal
