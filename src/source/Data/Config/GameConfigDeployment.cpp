#include "Data/Config/GameConfigDeployment.h"

#include "Data/Config/GameConfig.h"
#include "Core/Platform/TextConversion.h"
#include "Data/Deployment/DeploymentConfig.h"

void ApplyDeploymentDefaults(GameConfigSetup& setup, const Data::Deployment::DeploymentConfig& deployment)
{
    using Core::Platform::Utf8ToWide;
    if (const auto address = deployment.Find("server.connect.address"))
        setup.defaultServerIP = GameConfigValidation::ValidateServerIP(Core::Platform::Utf8ToWide(*address), setup.defaultServerIP);
    if (const auto port = deployment.FindInteger("server.connect.port"); port && *port >= 1 && *port <= 65535)
        setup.defaultServerPort = static_cast<int>(*port);
    if (const auto url = deployment.Find("server.asset.baseUrl"))
        setup.defaultAssetBaseUrl =
            GameConfigValidation::ValidateAssetBaseUrl(Core::Platform::Utf8ToWide(*url), setup.defaultAssetBaseUrl);
}
