#pragma once
// The asset index as the theme catalogue sees it: the data paths that the
// asset server offers, whether or not they are on disk yet.
//
// The asset downloader publishes the index when it has one; until then it
// is empty, so only themes present on disk are listed or chosen. Main
// thread only.

#include <string>
#include <string_view>
#include <vector>

namespace vaar::assets {

/// Every published path that begins with `prefix` (compared without regard
/// to ASCII case), in the order published.
[[nodiscard]] std::vector<std::string> BrowserAssetPathsUnder(std::string_view prefix);

/// Replaces the published index ("/" between names).
void PublishBrowserAssetPaths(std::vector<std::string> paths);

}  // namespace vaar::assets
