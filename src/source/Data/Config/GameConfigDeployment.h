#pragma once
// The configuration's defaults that the deployment chooses.

struct GameConfigSetup;

namespace Data::Deployment {
class DeploymentConfig;
}

/// Takes the default connect server (server.connect.address,
/// server.connect.port) and asset server (server.asset.baseUrl) from the
/// deployment configuration; values it lacks or that are unusable keep the
/// built-in loopback defaults.
void ApplyDeploymentDefaults(GameConfigSetup& setup, const Data::Deployment::DeploymentConfig& deployment);
