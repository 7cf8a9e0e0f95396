#include "Client/TextureStartup.h"

#include "Core/GraphicsPreferences/GraphicsPreferences.h"
#include "Core/Shell/Client.h"
#include "Core/Shell/FrameSteps.h"
#include "Core/Shell/TeardownStack.h"
#include "Data/Config/GameConfig.h"
#include "Render/Renderer/RendererImageOutput.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Render/Textures/TextureImageOutput.h"
#include "Render/Textures/ZzzTexture.h"
#include "Scenes/Frame/SceneHooks.h"
#include "Scenes/Intro/IntroScene.h"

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
    Core::GetFrameSteps().afterSceneFrame.push_back([] { Bitmaps.UpdateTextureFiltering(); });
    return true;
}

void InstallSceneHooks()
{
    Scenes::IntroHooks& intro = Scenes::GetIntroHooks();
    intro.loadBitmap = [](const wchar_t* file, int slot, int filter, int wrap, bool reportFailure, bool fullPath) {
        LoadBitmap(file, static_cast<std::uint32_t>(slot), static_cast<std::uint32_t>(filter),
                   static_cast<std::uint32_t>(wrap), reportFailure, fullPath);
    };
    intro.deleteBitmap = [](int slot) { DeleteBitmap(static_cast<std::uint32_t>(slot)); };
    intro.beginLoadBatch = [] { Bitmaps.BeginLoadBatch(0); };
    intro.endLoadBatch = [] { Bitmaps.EndLoadBatch(); };
    intro.logTextureFilteringSummary = [](const char* reason) { Bitmaps.LogTextureFilteringSummary(reason); };
    Scenes::GetSceneFrameHooks().manageBitmaps = [] { Bitmaps.Manage(); };
}

}  // namespace

void InstallTextures()
{
    Core::AddStartupStep(Core::StartupStage::Video, "textures", &StartTextures);
    InstallSceneHooks();
}

}  // namespace vaar::client
