#include "ClientAssembly.h"

#include "Client/AudioStartup.h"
#include "Client/BasicScriptsStartup.h"
#include "Client/CharacterStartup.h"
#include "Client/ContentAndConfiguration.h"
#include "Client/FontStartup.h"
#include "Client/HeroControlStartup.h"
#include "Client/ItemDataStartup.h"
#include "Client/MapDataStartup.h"
#include "Client/ModelStartup.h"
#include "Client/NetworkStartup.h"
#include "Client/MonsterDataStartup.h"
#include "Client/OptionsStartup.h"
#include "Client/RendererStartup.h"
#include "Client/SceneStartup.h"
#include "Client/TextureStartup.h"
#include "Client/UiStartup.h"
#include "Client/WorldSceneStartup.h"
#include "Client/WorldStartup.h"
#include "Core/Shell/FrameSteps.h"
#include "Network/Events/EventRoutes.h"
#include "Network/Login/LoginRoutes.h"
#include "Network/Protocol/HudRequests.h"
#include "Network/Protocol/PacketDispatcher.h"
#include "Network/Protocol/ProtocolInstall.h"
#include "Network/World/WorldRoutes.h"

namespace vaar {

void AssembleClient()
{
    // Each install function adds its library's start-up steps
    // (Core::AddStartupStep) and frame steps (Core::GetFrameSteps).
    client::InstallContentAndConfiguration();
    client::InstallNetworkLibrary();
    client::InstallRenderer();
    client::InstallTextures();
    client::InstallModels();
    client::InstallCharacters();
    client::InstallFonts();
    client::InstallItemData();
    client::InstallBasicScripts();
    client::InstallMonsterData();
    client::InstallMapData();
    client::InstallAudio();
    client::InstallWorld();
    Network::Protocol::InstallGameProtocol(Core::GetFrameSteps());
    Network::Login::InstallLoginRoad(Network::Protocol::PacketDispatcher::Instance(), Core::GetFrameSteps());
    Network::World::BindWorldRoutes(Network::Protocol::PacketDispatcher::Instance());
    Network::Protocol::InstallHudRequests();
    client::InstallOptionsSaving();
    Network::Events::BindEventRoutes(Network::Protocol::PacketDispatcher::Instance());
    client::InstallScenes();
    client::InstallWorldScene();
    client::InstallHeroControl();
    client::InstallUi();
}

}  // namespace vaar
