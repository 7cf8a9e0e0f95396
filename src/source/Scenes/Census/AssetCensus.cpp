#include "Scenes/Census/AssetCensus.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "Core/Platform/TextConversion.h"
#include "Data/SceneData/SceneData.h"
#include "Engine/Object/CharacterTable.h"
#include "GameLogic/CashShop/BannerImages.h"
#include "UI/Map/MonsterPictures.h"
#include "World/MapManager/MapManager.h"

namespace vaar::scenes {

namespace {

constexpr const char* kSiegeMapPicture = "Data\\World31\\Map1.jpg";
constexpr const char* kScriptFolder = "Data\\InGameShopScript\\";
constexpr const char* kBannerFolder = "Data\\InGameShopBanner\\";
constexpr const char* kScriptFiles[] = {"IBSCategory.txt", "IBSPackage.txt", "IBSProduct.txt"};
constexpr const char* kBannerScript = "IBSBanner.txt";

// The loader path as UTF-8; empty when it holds a code point that is no
// Unicode scalar value.
std::string LoaderPathUtf8(const std::wstring& path)
{
    for (const wchar_t c : path) {
        const auto code = static_cast<std::uint32_t>(c);
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return {};
    }
    return Core::Platform::WideToUtf8(path);
}

}  // namespace

assets::AssetCensusResult CensusWorldLoad(int world)
{
    const int previous = gMapManager.WorldActive;
    gMapManager.WorldActive = world;
    assets::BeginAssetCensus();
    gMapManager.LoadWorld(world);
    OpenWorldBoidModels();
    if (gMapManager.InBattleCastle(-1))
        assets::RecordAssetCensusBitmap(kSiegeMapPicture);
    // The map-name window's ornament pictures join here once that window exists.
    assets::AssetCensusResult result = assets::EndAssetCensus();
    gMapManager.WorldActive = previous;
    return result;
}

assets::AssetCensusResult CensusMonsterCreation(std::span<const std::int32_t> types)
{
    assets::BeginAssetCensus();
    for (const std::int32_t type : types) {
        (void)CreateMonster(type, 0, 0, 0);
        ReleaseCensusCharacter();
        std::error_code error;
        const bool exists = std::filesystem::exists(UI::MonsterDrops::PictureAssetPath(type), error);
        if (UI::MonsterDrops::ShouldCensusPicture(UI::MonsterDrops::HasMonsterPortrait(type),
                                                  UI::MonsterDrops::PictureIndexKnown(), exists && !error)) {
            const std::string path = LoaderPathUtf8(UI::MonsterDrops::PictureLoaderPath(type));
            if (!path.empty())
                assets::RecordAssetCensusBitmap(path);
        }
    }
    return assets::EndAssetCensus();
}

assets::AssetCensusResult CensusMapEvent()
{
    assets::BeginAssetCensus();
    OpenBoidDragonModel();
    return assets::EndAssetCensus();
}

std::string ScriptVersionDirectory(unsigned a, unsigned b, unsigned c)
{
    char text[32];
    const int written = std::snprintf(text, sizeof text, "%03u.%04u.%03u", a, b, c);
    return written < 0 ? std::string() : std::string(text, std::min<std::size_t>(written, sizeof text - 1));
}

std::string BannerDirectory(unsigned a, unsigned b, unsigned c)
{
    return kBannerFolder + ScriptVersionDirectory(a, b, c) + "\\";
}

std::vector<std::string> CensusCashShopScriptFiles(unsigned a, unsigned b, unsigned c)
{
    const std::string folder = kScriptFolder + ScriptVersionDirectory(a, b, c) + "\\";
    std::vector<std::string> paths;
    for (const char* file : kScriptFiles)
        paths.push_back(folder + file);
    return paths;
}

std::vector<std::string> CensusCashShopBannerScript(unsigned a, unsigned b, unsigned c)
{
    return {BannerDirectory(a, b, c) + kBannerScript};
}

std::vector<std::string> CensusCashShopBannerImages(unsigned a, unsigned b, unsigned c, std::string_view bannerScript)
{
    const std::string folder = BannerDirectory(a, b, c);
    std::vector<std::string> paths;
    for (const std::string& name : GameShop::Banner::ShippedImagesNamedBy(bannerScript))
        paths.push_back(folder + name);
    return paths;
}

}  // namespace vaar::scenes

namespace GameShop::Banner {

namespace {

// The image field of a line: after the second "@", up to the third or the
// line's end; none when the line has fewer than two "@" or nothing after.
std::string_view ImageField(std::string_view line)
{
    const std::size_t first = line.find('@');
    if (first == std::string_view::npos)
        return {};
    const std::size_t second = line.find('@', first + 1);
    if (second == std::string_view::npos || second + 1 >= line.size())
        return {};
    const std::string_view rest = line.substr(second + 1);
    return rest.substr(0, rest.find('@'));
}

}  // namespace

std::vector<std::string> ShippedImagesNamedBy(std::string_view bannerScript)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= bannerScript.size()) {
        const std::size_t end = std::min(bannerScript.find('\n', start), bannerScript.size());
        std::string_view line = bannerScript.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        std::string_view field = ImageField(line);
        const std::size_t slash = field.rfind('/');
        if (slash != std::string_view::npos)
            field = field.substr(slash + 1);
        if (field.empty())
            continue;
        std::string name = ShippedImageName(field);
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    return names;
}

}  // namespace GameShop::Banner
