#include "Data/Paths/DataPaths.h"

#include "Text/Utf8.h"

namespace Data::Paths {

std::string FindPathProblem(std::string_view path)
{
    if (path.find('\\') != std::string_view::npos)
        return "must use / between folders";
    if (path.starts_with('/') || path.find(':') != std::string_view::npos)
        return "must be a relative path";
    // A zero byte would cut the path wherever it reaches a C call, so that
    // "a/..<zero>x" would become "a/.." after it passed the name checks.
    if (path.find('\0') != std::string_view::npos)
        return "must not contain a zero byte";
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string_view name =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (name.empty())
            return "must not have empty folder names or end with /";
        if (name == "..")
            return "must not contain \"..\"";
        if (slash == std::string_view::npos)
            return {};
        start = slash + 1;
    }
}

std::wstring ToLoaderPath(const std::string& path)
{
    std::wstring result = Core::Text::FromUtf8(path);
    for (wchar_t& c : result) {
        if (c == L'/')
            c = L'\\';
    }
    return result;
}

}  // namespace Data::Paths
