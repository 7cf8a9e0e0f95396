#include "Data/Config/GameConfigDeployment.h"

#include "Data/Config/GameConfig.h"
#include "Data/Config/Internal/WideText.h"
#include "Data/Deployment/DeploymentConfig.h"

void ApplyDeploymentDefaults(GameConfigSetup& setup, const Data::Deployment::DeploymentConfig& deployment)
{
    using Data::Config::Internal::WideFromUtf8;
    if (const auto address = deployment.Find("server.connect.address"))
        setup.defaultServerIP = GameConfigValidation::ValidateServerIP(WideFromUtf8(*address), setup.defaultServerIP);
    if (const auto port = deployment.FindInteger("server.connect.port"); port && *port >= 1 && *port <= 65535)
        setup.defaultServerPort = static_cast<int>(*port);
    if (const auto url = deployment.Find("server.asset.baseUrl"))
        setup.defaultAssetBaseUrl =
            GameConfigValidation::ValidateAssetBaseUrl(WideFromUtf8(*url), setup.defaultAssetBaseUrl);
}
