#include "Client/BasicScriptsStartup.h"

#include "Data/Loading/BasicData.h"
#include "Data/Loading/BasicScripts.h"

namespace vaar::client {

void InstallBasicScripts()
{
    Data::Loading::AddBasicDataStep("scripts", &OpenBasicScripts);
}

}  // namespace vaar::client
