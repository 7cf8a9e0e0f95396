#include "Data/Maps/MapObjectSoundStorage.h"

namespace Data::Maps {

std::filesystem::path GetMapObjectSoundsFile()
{
    return "Data/Maps/ObjectSounds.json";
}

MapObjectSoundsLoadResult LoadMapObjectSoundsFile(const std::filesystem::path&)
{
    return {};
}

bool LoadMapObjectSounds(std::string&)
{
    return true;
}

std::optional<std::string> MakeMapObjectSoundsFileText(const std::filesystem::path&, std::span<const MapObjectSound>,
                                                       std::vector<Items::ItemDataIssue>&)
{
    return std::nullopt;
}

bool SaveMapObjectSounds(std::vector<Items::ItemDataIssue>&)
{
    return false;
}

bool RevertMapObjectSounds(std::vector<Items::ItemDataIssue>&)
{
    return false;
}

}  // namespace Data::Maps
