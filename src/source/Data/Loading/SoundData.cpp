#include "Data/Loading/SoundData.h"

#include <spdlog/spdlog.h>

#include "Audio/DSPlaySound.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Data/Loading/StopOnDataError.h"
#include "Data/Sounds/SoundEventStorage.h"
#include "Data/Sounds/SoundFileDatabase.h"
#include "Data/Sounds/SoundFileStorage.h"
#include "Data/Sounds/SoundFilesJson.h"
#include "Platform/Assets/AssetHooks.h"

namespace Data::Loading {

bool LoadSoundTables(std::string& error)
{
    return Sounds::LoadSoundFiles(error) && Sounds::LoadSoundEvents(error);
}

namespace {

bool g_soundDataLoaded = false;

}  // namespace

void OpenSoundData()
{
    if (g_soundDataLoaded)
        return;
    std::string error;
    if (vaar::assets::IsAssetCensusActive()) {
        vaar::assets::RecordAssetCensusFile(Sounds::kSoundFilesPath);
        vaar::assets::RecordAssetCensusFile(Sounds::kSoundEventsPath);
        if (Content::Probe(std::filesystem::path(Sounds::kSoundFilesPath)) == 1 &&
            Content::Probe(std::filesystem::path(Sounds::kSoundEventsPath)) == 1)
            g_soundDataLoaded = LoadSoundTables(error);
        return;
    }
    if (!LoadSoundTables(error)) {
        StopOnDataError("Sound data error", error);
        return;
    }
    g_soundDataLoaded = true;
    SPDLOG_LOGGER_INFO(vaar::log::Get("data"), "sound data -- {} sound files, {} sound events",
                       Sounds::SoundFileDatabase::GetInstance().Files().size(),
                       Sounds::SoundEventDatabase::GetInstance().Events().size());
}

void LoadEveryTableSound()
{
    for (const Sounds::SoundFile& file : Sounds::SoundFileDatabase::GetInstance().Files())
        LoadGameSound(file.id);
}

void ResetSoundDataForTests()
{
    g_soundDataLoaded = false;
}

}  // namespace Data::Loading
