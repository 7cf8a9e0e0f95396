#include "Data/Maps/MapObjectSoundChecks.h"

namespace Data::Maps {

void ValidateMapObjectSounds(std::span<const MapObjectSound>, const std::string&, std::vector<Items::ItemDataIssue>&)
{
}

void ValidateMapObjectSoundFiles(std::span<const MapObjectSound>, const std::string&,
                                 std::vector<Items::ItemDataIssue>&)
{
}

}  // namespace Data::Maps
