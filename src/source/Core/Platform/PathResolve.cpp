#include "Core/Platform/PathResolve.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "Core/Platform/AsciiText.h"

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

}  // namespace

std::string VaarResolvePath(const char* path)
{
    if (path == nullptr)
        return {};
    std::string text(path);
    for (char& c : text) {
        if (c == '\\')
            c = '/';
    }
    const bool absolute = !text.empty() && text.front() == '/';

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
