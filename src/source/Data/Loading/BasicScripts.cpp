#include "Data/Loading/BasicScripts.h"

#include <string>

#include "Data/Loading/StopOnDataError.h"
#include "Network/ServerList/ServerListManager.h"

bool OpenBasicScripts()
{
    bool usable = true;
    std::string error;
    if (!CServerListManager::GetInstance()->LoadServerListScript(error)) {
        StopOnDataError("Server list error", error);
        usable = false;
    }
    return usable;
}
