#include "Data/Content/Internal/ContentPath.h"

namespace Content::Internal {

namespace {

char Fold(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::optional<ContentPath> NormalizeContentPath(const std::filesystem::path& path)
{
    std::string text = path.generic_string();
    if (text.find('\0') != std::string::npos)
        return std::nullopt;
    for (char& c : text) {
        if (c == '\\')
            c = '/';
    }

    ContentPath result;
    if (!text.empty() && text.front() == '/') {
        result.absolute = true;
        result.diskPath = text;
        return result;
    }

    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos)
            end = text.size();
        std::string name = text.substr(start, end - start);
        if (name == "..")
            return std::nullopt;
        if (!name.empty() && name != ".")
            result.parts.push_back(std::move(name));
        start = end + 1;
    }
    return result;
}

std::string JoinParts(const std::vector<std::string>& parts, std::size_t count)
{
    std::string joined;
    for (std::size_t i = 0; i < count && i < parts.size(); ++i) {
        if (i != 0)
            joined += '/';
        joined += parts[i];
    }
    return joined;
}

bool EqualsFoldingAsciiCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Fold(a[i]) != Fold(b[i]))
            return false;
    }
    return true;
}

}  // namespace Content::Internal
