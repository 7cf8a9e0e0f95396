#include "Client/TextureStartup.h"

#include "Core/GraphicsPreferences/GraphicsPreferences.h"
#include "Core/Shell/Client.h"
#include "Core/Shell/FrameSteps.h"
#include "Core/Shell/TeardownStack.h"
#include "Data/Config/GameConfig.h"
#include "Data/Loading/BasicData.h"
#include "Render/Renderer/RendererImageOutput.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Render/Textures/TextureImageOutput.h"

namespace vaar::client {
namespace {

bool StartTextures(Core::TeardownStack& teardown)
{
    const GameConfigValues& values = GameConfig::GetInstance().Values();
    // Textures go before the renderer shuts down.
    teardown.Push("textures", [] { Bitmaps.UnloadAllImages(); });
    Bitmaps.SetTexturePack(values.texturePack);
    Bitmaps.SetTextureFiltering(values.look == LookPreset::Enhanced, values.anisotropy);
    Bitmaps.UpdateTextureFiltering();

    Core::GraphicsPreferences::SetImageOutput(&Render::Textures::TextureImageOutput());
    teardown.Push("texture filtering preferences",
                  [] { Core::GraphicsPreferences::SetImageOutput(&RendererImageOutput()); });
    Core::GetFrameSteps().afterSceneFrame.push_back([] {
        Bitmaps.Manage();
        Bitmaps.UpdateTextureFiltering();
    });
    return true;
}

bool LoadStartupData(Core::TeardownStack& /*teardown*/)
{
    LoadBasicData();
    return true;
}

}  // namespace

void InstallTextures()
{
    Core::AddStartupStep(Core::StartupStage::Video, "textures", &StartTextures);
    Core::AddStartupStep(Core::StartupStage::Systems, "basic data", &LoadStartupData);
}

}  // namespace vaar::client
