#include "Data/Loading/BasicScripts.h"

#include <string>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Data/Loading/StopOnDataError.h"
#include "Network/ServerList/ServerListManager.h"

void OpenBasicScripts()
{
    std::string error;
    CServerListManager& servers = *CServerListManager::GetInstance();
    if (servers.LoadServerListScript(error))
        SPDLOG_LOGGER_INFO(vaar::log::Get("data"), "basic scripts -- server list with {} groups",
                           servers.GetListData().groups.size());
    else
        StopOnDataError("Server list error", error);
}
