#include "Client/ContentAndConfiguration.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <SDL3/SDL_filesystem.h>
#include <spdlog/spdlog.h>

#include "Client/ConfigPreferenceStore.h"
#include "Client/DeploymentCipherKeys.h"
#include "Client/ProtectedLogins.h"
#include "Core/GraphicsPreferences/GraphicsPreferences.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Platform/Folders.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Shell/Client.h"
#include "Core/Shell/CommandLine.h"
#include "Core/Shell/ConnectServer.h"
#include "Core/Shell/DataLanguage.h"
#include "Core/Shell/FrameSteps.h"
#include "Core/Shell/TeardownStack.h"
#include "Core/Shell/WindowState.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Config/GameConfig.h"
#include "Data/Config/GameConfigDeployment.h"
#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Engine/Object/Character.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Network/Login/ClientIdentity.h"
#include "Network/PacketCipherKeys.h"
#include "Scenes/Frame/FramePacing.h"

namespace vaar::client {
namespace {

std::filesystem::path DataRoot()
{
    if (!Core::GetDataRoot().empty())
        return Core::GetDataRoot();
    std::error_code ec;
    return std::filesystem::current_path(ec);
}

bool MountContent(Core::TeardownStack& teardown)
{
    Content::Mount(DataRoot());
    Content::AllowFolder(Core::Platform::UserFolder());
    teardown.Push("content store", [] { Content::Unmount(); });
    return true;
}

bool LoadDeployment(Core::TeardownStack&)
{
    auto data = vaar::log::Get("data");
    std::vector<std::string> problems;
    Data::Deployment::SetCurrent(Data::Deployment::LoadDeploymentConfig(DataRoot(), problems));
    for (const std::string& problem : problems)
        SPDLOG_LOGGER_WARN(data, "{}", problem);

    std::vector<std::string> keyProblems;
    if (auto keys = ReadPacketCipherKeys(Data::Deployment::Current(), keyProblems)) {
        vaar::net::SetPacketCipherKeys(*keys);
    } else {
        // Not fatal here: only enciphered connections need the keys, and
        // they refuse to start without them, saying so.
        std::string text;
        for (const std::string& problem : keyProblems)
            text += (text.empty() ? "" : "; ") + problem;
        SPDLOG_LOGGER_WARN(vaar::log::Get("network"), "packet cipher keys not configured, enciphered connections are "
                                                      "refused: {}",
                           text);
    }

    // Not fatal either: only scrambled and enciphered model and terrain
    // files need these, and they fail naming the missing value.
    auto modelKeys = Render::Models::ReadModelFileKeys(Data::Deployment::Current());
    if (!modelKeys.scrambler)
        SPDLOG_LOGGER_WARN(data, "{}; scrambled model and terrain files cannot be read", modelKeys.scramblerError);
    if (!modelKeys.firstStageKey)
        SPDLOG_LOGGER_WARN(data, "{}; enciphered model and terrain files cannot be read",
                           modelKeys.firstStageKeyError);
    Render::Models::SetCurrentModelFileKeys(std::move(modelKeys));

    // A deployment without a serial still starts: it cannot log in, and says so.
    std::vector<std::string> identityProblems;
    Network::Login::SetClientIdentity(Network::Login::ReadClientIdentity(Data::Deployment::Current(), identityProblems));
    for (const std::string& problem : identityProblems)
        SPDLOG_LOGGER_WARN(vaar::log::Get("network"), "{}", problem);
    return true;
}

void ApplyConfiguration(const GameConfigValues& values)
{
    if (values.windowWidth > 0 && values.windowHeight > 0) {
        WindowWidth = values.windowWidth;
        WindowHeight = values.windowHeight;
        OpenglWindowWidth = values.windowWidth;
        OpenglWindowHeight = values.windowHeight;
    }
    g_bUseWindowMode = values.windowMode == WindowMode::Windowed ? 1 : 0;
    // FpsCap is the player's frame-rate request; -1 (or 0) leaves it unlimited.
    SetTargetFps(values.fpsCap);
    if (values.enableAnimationTaskPool)
        g_bDisableAnimationTaskPool = false;
    Engine::Characters::Detail::s_enhancedMovement = values.enhancedMovement;

    g_strSelectedML = Core::ChooseDataLanguage(values.dataLanguage);
    g_ErrorReport.Write(L"> Data language = %ls.\r\n", g_strSelectedML.c_str());

    // A command-line server is for this run only: config.ini keeps its own.
    const Core::CommandLineOptions& commandLine = Core::CurrentCommandLine();
    Core::ConnectServerAddress server;
    server.host = commandLine.serverAddress.value_or(Core::Platform::WideToUtf8(values.serverIP));
    server.port = commandLine.serverPort.value_or(static_cast<std::uint16_t>(values.serverPort));
    SPDLOG_LOGGER_INFO(vaar::log::Get("startup"), "start-up -- connect server {}:{}{}", server.host, server.port,
                       commandLine.serverAddress || commandLine.serverPort ? " (command line)" : "");
    Core::SetConnectServer(std::move(server));
}

bool LoadConfiguration(Core::TeardownStack& teardown)
{
    static ProtectedLogins protectedLogins;
    GameConfigSetup setup;
    setup.userFolder = Core::Platform::UserFolder();
    if (const char* base = SDL_GetBasePath())
        setup.programFolder = base;
    setup.dataRoot = DataRoot();
    setup.protectedSettings = &protectedLogins;
    ApplyDeploymentDefaults(setup, Data::Deployment::Current());
    GameConfig::Configure(std::move(setup));
    GameConfig& config = GameConfig::GetInstance();
    SPDLOG_LOGGER_INFO(vaar::log::Get("startup"), "start-up -- configuration {}", config.GetConfigPath().string());
    ApplyConfiguration(config.Values());

    static ConfigPreferenceStore preferences(config);
    Core::GraphicsPreferences::SetPreferenceStore(&preferences);
    teardown.Push("graphics preferences", [] { Core::GraphicsPreferences::SetPreferenceStore(nullptr); });

    Core::GetFrameSteps().beforeShutdown.push_back([] {
        if (!GameConfig::GetInstance().Save())
            SPDLOG_LOGGER_WARN(vaar::log::Get("core"), "the options could not be saved to {}",
                               GameConfig::GetInstance().GetConfigPath().string());
    });
    return true;
}

}  // namespace

void InstallContentAndConfiguration()
{
    Core::AddStartupStep(Core::StartupStage::Folders, "content store", &MountContent);
    Core::AddStartupStep(Core::StartupStage::Configuration, "deployment configuration", &LoadDeployment);
    Core::AddStartupStep(Core::StartupStage::Configuration, "configuration", &LoadConfiguration);
}

}  // namespace vaar::client
