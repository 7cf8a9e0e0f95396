#include "Client/MonsterDataStartup.h"

#include "Data/Loading/StartupSeams.h"
#include "Data/Models/ModelFiles.h"
#include "Data/MonsterData/MonsterDataHandler.h"

namespace vaar::client {

void InstallMonsterData()
{
    auto& seams = Data::Loading::GetStartupSeams();
    seams.modelFileTable = [](std::string& error) { return Data::Models::LoadModelFileTable(error); };
    seams.monsterData = [](std::string& error) { return Data::Monsters::MonsterDataHandler::GetInstance().Load(error); };
    seams.monsterModels = [](std::string& error) {
        return Data::Monsters::MonsterDataHandler::GetInstance().LoadModels(error);
    };
    seams.monsterSounds = [](std::string& error) {
        return Data::Monsters::MonsterDataHandler::GetInstance().LoadSounds(error);
    };
}

}  // namespace vaar::client
