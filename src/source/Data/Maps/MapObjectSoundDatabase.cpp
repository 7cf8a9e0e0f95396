#include "Data/Maps/MapObjectSoundDatabase.h"

namespace Data::Maps {

MapObjectSoundDatabase* MapObjectSoundDatabase::GetInstance()
{
    static MapObjectSoundDatabase database;
    return &database;
}

void MapObjectSoundDatabase::Build(std::span<const MapObjectSound> records)
{
    sounds.assign(records.begin(), records.end());
    ++version;
}

}  // namespace Data::Maps
