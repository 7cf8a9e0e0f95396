#include "Client/MapDataStartup.h"

#include <string>

#include "Core/Shell/Client.h"
#include "Data/ListFiles/ListFiles.h"
#include "Data/Loading/StartupSeams.h"
#include "Data/Maps/MapObjectSoundStorage.h"
#include "Data/Maps/WarpStorage.h"
#include "Render/Look/LookProfileLoad.h"

namespace vaar::client {

void InstallMapData()
{
    auto& seams = Data::Loading::GetStartupSeams();
    seams.warps = [](std::string& error) { return Data::Maps::LoadWarps(error); };
    seams.mapObjectSounds = [](std::string& error) { return Data::Maps::LoadMapObjectSounds(error); };
    // The legacy list files: the gate table and the two word filters.
    seams.gateScript = [](const std::wstring& path) { OpenGateScript(path); };
    seams.chatFilter = [](const std::wstring& path) { OpenFilterFile(path); };
    seams.nameFilter = [](const std::wstring& path) { OpenNameFilterFile(path); };
    Core::AddStartupStep(Core::StartupStage::Systems, "look profile", [](Core::TeardownStack&) {
        Render::Look::LoadLookProfile();
        return true;
    });
}

}  // namespace vaar::client
