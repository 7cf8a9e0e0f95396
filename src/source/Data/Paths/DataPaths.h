#pragma once
// Checks of the relative file paths that data files name (models, texture
// folders, sounds) and their form for the older model and sound loaders.
//
// A path from a data file is outside input that decides which file is
// opened, so an accepted path can never leave the data root: it is relative,
// uses '/' only, has no empty names, no "..", no ':' and no zero byte.

#include <string>
#include <string_view>

namespace Data::Paths {

/// Empty when `path` is acceptable, else the first problem, phrased to
/// follow a field name ("must be a relative path").
[[nodiscard]] std::string FindPathProblem(std::string_view path);

/// The wide form the older loaders take: decoded from UTF-8 with every '/'
/// turned into '\'. Nothing is checked.
[[nodiscard]] std::wstring ToLoaderPath(const std::string& path);

}  // namespace Data::Paths
