#include "Client/AudioStartup.h"

#include "Audio/Backend/PlatformAudio.h"
#include "Audio/DSPlaySound.h"
#include "Core/Shell/Client.h"
#include "Core/Shell/TeardownStack.h"
#include "Data/Config/GameConfig.h"
#include "Data/Loading/ImagesAndSounds.h"
#include "Data/Loading/StartupSeams.h"

namespace vaar::client {

bool StartAudio(Core::TeardownStack& teardown)
{
    if (!StartPlatformAudio()) {
        return true;
    }
    AudioPlayer::Initialize();
    const int effects = AudioPlayer::ClampVolume(GameConfig::GetInstance().Values().soundVolume);
    g_platformAudio->SetSFXVolume(static_cast<float>(effects) / 10.0f);
    teardown.Push("audio", [] {
        AudioPlayer::Shutdown();
        StopPlatformAudio();
    });
    return true;
}

void InstallAudio()
{
    Core::AddStartupStep(Core::StartupStage::Systems, "audio", &StartAudio);
    Data::Loading::GetStartupSeams().openSounds = &OpenSounds;
}

}  // namespace vaar::client
