#include "Core/Platform/PathResolve.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "Core/Platform/AsciiText.h"
#include "Core/Platform/Folders.h"

namespace {

// The matching entry of `folder` that sorts first, so the answer does not
// depend on the order the file system lists entries in.
std::string FindEntryIgnoringCase(const std::filesystem::path& folder, const std::string& name)
{
    std::string best;
    std::error_code ec;
    const std::filesystem::path listed = folder.empty() ? std::filesystem::path(".") : folder;
    for (std::filesystem::directory_iterator it(listed, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (Core::Platform::EqualsIgnoringAsciiCase(entry, name) && (best.empty() || entry < best))
            best = entry;
    }
    return best;
}

// Compared name by name after "." and ".." are folded away, so that
// "/root/../etc" is not taken for a path inside "/root".
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    if (folder.empty())
        return false;
    const std::filesystem::path normal = path.lexically_normal();
    const std::filesystem::path root = folder.lexically_normal();
    auto it = normal.begin();
    for (const auto& name : root) {
        if (name.empty())
            continue;  // the trailing separator of "/root/"
        if (it == normal.end() || *it != name)
            return false;
        ++it;
    }
    return true;
}

bool IsInsideAny(const std::string& path, std::span<const std::filesystem::path> folders)
{
    for (const auto& folder : folders) {
        if (IsInside(path, folder))
            return true;
    }
    return false;
}

}  // namespace

std::string VaarResolvePath(const char* path)
{
    const bool absolute = path != nullptr && (path[0] == '/' || path[0] == '\\');
    if (!absolute)
        return Core::Platform::ResolveLegacyPath(path, {});
    // The user folder is looked up only for absolute paths, which are rare.
    std::filesystem::path roots[2];
    std::error_code ec;
    roots[0] = std::filesystem::current_path(ec);
    if (ec)
        roots[0].clear();
    if (const std::filesystem::path& user = Core::Platform::UserFolder(); !user.empty()) {
        roots[1] = std::filesystem::absolute(user, ec);
        if (ec)
            roots[1].clear();
    }
    return Core::Platform::ResolveLegacyPath(path, roots);
}

namespace Core::Platform {

std::string ResolveLegacyPath(const char* path, std::span<const std::filesystem::path> absoluteRoots)
{
    if (path == nullptr)
        return {};
    std::string text(path);
    for (char& c : text) {
        if (c == '\\')
            c = '/';
    }
    const bool absolute = !text.empty() && text.front() == '/';
    if (absolute && !IsInsideAny(text, absoluteRoots))
        return {};

    std::vector<std::string> components;
    std::size_t start = 0;
    int depth = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string component = text.substr(start, end - start);
        start = end + 1;
        if (component.empty() || component == ".")
            continue;
        if (component == "..") {
            if (!absolute && --depth < 0)
                return {};
        } else {
            ++depth;
        }
        components.push_back(component);
    }

    std::error_code ec;
    if (std::filesystem::exists(text, ec))
        return text;

    std::filesystem::path resolved = absolute ? std::filesystem::path("/") : std::filesystem::path();
    bool folderExists = true;
    for (const std::string& component : components) {
        std::filesystem::path next = resolved / component;
        if (folderExists && component != ".." && !std::filesystem::exists(next, ec)) {
            const std::string match = FindEntryIgnoringCase(resolved, component);
            if (!match.empty())
                next = resolved / match;
        }
        folderExists = folderExists && std::filesystem::exists(next, ec);
        resolved = std::move(next);
    }
    std::string result = resolved.string();
    if (!text.empty() && text.back() == '/' && (result.empty() || result.back() != '/'))
        result += '/';
    return result;
}

}  // namespace Core::Platform
