#include "Client/MapDataStartup.h"

#include <string>

#include "Data/Loading/StartupSeams.h"
#include "Data/Maps/MapObjectSoundStorage.h"
#include "Data/Maps/WarpStorage.h"

namespace vaar::client {

void InstallMapData()
{
    auto& seams = Data::Loading::GetStartupSeams();
    seams.warps = [](std::string& error) { return Data::Maps::LoadWarps(error); };
    seams.mapObjectSounds = [](std::string& error) { return Data::Maps::LoadMapObjectSounds(error); };
}

}  // namespace vaar::client
