#include "Platform/Assets/BrowserAssetIndex.h"

#include <utility>

namespace vaar::assets {
namespace {

std::vector<std::string>& Published()
{
    static std::vector<std::string> paths;
    return paths;
}

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(text[i]) != Lower(prefix[i]))
            return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> BrowserAssetPathsUnder(std::string_view prefix)
{
    std::vector<std::string> result;
    for (const std::string& path : Published()) {
        if (StartsWithIgnoringCase(path, prefix))
            result.push_back(path);
    }
    return result;
}

void PublishBrowserAssetPaths(std::vector<std::string> paths)
{
    Published() = std::move(paths);
}

}  // namespace vaar::assets
