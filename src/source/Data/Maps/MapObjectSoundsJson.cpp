#include "Data/Maps/MapObjectSoundsJson.h"

namespace Data::Maps {

void ReadMapObjectSoundsJson(std::string_view, const std::string&, std::vector<MapObjectSound>&,
                             std::vector<Items::ItemDataIssue>&)
{
}

std::string WriteMapObjectSoundsJson(std::span<const MapObjectSound>)
{
    return {};
}

std::string MapObjectSoundField(std::size_t entry, std::string_view field)
{
    std::string place = "objectSounds[" + std::to_string(entry) + "]";
    if (!field.empty()) {
        place += '.';
        place += field;
    }
    return place;
}

}  // namespace Data::Maps
