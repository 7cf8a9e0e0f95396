#pragma once
// The scene-side asset censuses: which data files a world, a set of monsters
// or a map event's dragons would read, found by running the ordinary loaders
// with the asset census on (nothing is loaded), and the fixed file lists of
// the cash shop's scripts and banners for a version.
//
// A census runs on the main thread and must not overlap another census or
// any other loading: every loader answers from the one census state.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Assets/AssetHooks.h"

namespace vaar::scenes {

/// The files of world `world`'s load, its boid models, the siege map picture
/// on the castle siege map. The current world is restored afterwards.
[[nodiscard]] assets::AssetCensusResult CensusWorldLoad(int world);
/// The files that creating each monster type would read, and the portraits
/// the drop list would fetch.
[[nodiscard]] assets::AssetCensusResult CensusMonsterCreation(std::span<const std::int32_t> types);
/// The files of the map event's dragon model.
[[nodiscard]] assets::AssetCensusResult CensusMapEvent();

/// The cash shop's version folder name: "%03d.%04d.%03d".
[[nodiscard]] std::string ScriptVersionDirectory(unsigned a, unsigned b, unsigned c);
/// "Data\InGameShopBanner\<version>\".
[[nodiscard]] std::string BannerDirectory(unsigned a, unsigned b, unsigned c);
/// The category, package and product scripts of a version, in that order.
[[nodiscard]] std::vector<std::string> CensusCashShopScriptFiles(unsigned a, unsigned b, unsigned c);
/// The banner script of a version.
[[nodiscard]] std::vector<std::string> CensusCashShopBannerScript(unsigned a, unsigned b, unsigned c);
/// The banner pictures `bannerScript` names, in the version's banner folder.
[[nodiscard]] std::vector<std::string> CensusCashShopBannerImages(unsigned a, unsigned b, unsigned c,
                                                                  std::string_view bannerScript);

}  // namespace vaar::scenes

namespace GameShop::Banner {

/// The stored file names of the pictures a banner script's lines name (the
/// third "@" field after its last "/"), each once, in order of first mention.
[[nodiscard]] std::vector<std::string> ShippedImagesNamedBy(std::string_view bannerScript);

}  // namespace GameShop::Banner
