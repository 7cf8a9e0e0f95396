#include "Data/Loading/BasicData.h"

#include <cstdint>

#include <spdlog/spdlog.h>

#include "Audio/DSPlaySound.h"
#include "Core/Platform/ProcessLimits.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Loading/BasicScripts.h"
#include "Data/Loading/CommonBitmaps.h"
#include "Data/Loading/PlayerModels.h"
#include "Data/Loading/SoundData.h"
#include "Data/Loading/StartupSeams.h"
#include "Render/Textures/ZzzTexture.h"

namespace {

using vaar::loading::BasicDataStep;

constexpr ESound kInterfaceSounds[] = {
    SOUND_TITLE01,           SOUND_MENU01,          SOUND_CLICK01,           SOUND_ERROR01,
    SOUND_INTERFACE01,       SOUND_REPAIR,          SOUND_WHISPER,           SOUND_FRIEND_CHAT_ALERT,
    SOUND_FRIEND_MAIL_ALERT, SOUND_FRIEND_LOGIN_ALERT, SOUND_RING_EVENT_READY, SOUND_RING_EVENT_START,
    SOUND_RING_EVENT_END,
};

}  // namespace

bool OpenFont()
{
    Data::Loading::StartupSeams& seams = Data::Loading::GetStartupSeams();
    seams.initPath();
    // The legacy primitives' input font sheet, digit sheet and hit mark:
    // pixel art, drawn unfiltered and never repeated; the damage digits are
    // drawn scaled. A missing file is reported and the title goes on
    // without it. A retry loads them again.
    constexpr std::uint32_t kNearest = 9728;
    constexpr std::uint32_t kLinear = 9729;
    constexpr std::uint32_t kClampToEdge = 33071;
    (void)LoadBitmap(L"Interface\\FontInput.tga", 30002, kNearest, kClampToEdge, true);
    (void)LoadBitmap(L"Interface\\FontTest.tga", 30003, kNearest, kClampToEdge, true);
    (void)LoadBitmap(L"Interface\\Hit.tga", 31755, kNearest, kClampToEdge, true);
    (void)LoadBitmap(L"Interface\\DamageDigits.tga", 31756, kLinear, kClampToEdge, true);
    return seams.createTextRenderer();
}

void RunBasicDataStep(BasicDataStep step)
{
    Data::Loading::StartupSeams& seams = Data::Loading::GetStartupSeams();
    switch (step) {
    case BasicDataStep::CommonBitmaps:
        OpenCommonBitmaps();
        break;
    case BasicDataStep::ItemAndEffectBitmaps:
        OpenItemAndEffectBitmaps();
        break;
    case BasicDataStep::Players:
        OpenPlayers();
        break;
    case BasicDataStep::PlayerTextures:
        OpenPlayerTextures();
        break;
    case BasicDataStep::Items:
        OpenItems();
        OpenEffectTypeData();
        OpenModelFileData();
        break;
    case BasicDataStep::ItemTextures:
        seams.openItemTextures();
        seams.prepareLookTextures();
        seams.logUnknownBoneThingTypes();
        break;
    case BasicDataStep::Skills:
        seams.openSkills();
        break;
    case BasicDataStep::Images:
        seams.openImages();
        break;
    case BasicDataStep::Sounds:
        seams.openSounds();
        break;
    case BasicDataStep::Scripts:
        OpenBasicScripts();
        break;
    case BasicDataStep::InterfaceSounds:
        Data::Loading::OpenSoundData();
        for (const ESound sound : kInterfaceSounds)
            LoadGameSound(sound);
        break;
    default:
        break;
    }
}

std::vector<Data::Loading::LoadStep> OpenBasicDataSteps()
{
    std::vector<Data::Loading::LoadStep> actions;
    const auto steps = vaar::loading::BasicDataSteps();
    actions.reserve(steps.size());
    for (const vaar::loading::BasicDataStepInfo& row : steps) {
        const BasicDataStep step = row.step;
        const std::string_view name = row.name;
        actions.push_back({std::string(name), [step, name] {
                               RunBasicDataStep(step);
                               SPDLOG_LOGGER_INFO(vaar::log::Get("scenes"), "title -- basic data step '{}' done; {}",
                                                  name, Core::Platform::DescribeOpenFileDescriptors());
                           }});
    }
    return actions;
}

vaar::assets::AssetCensusResult CensusBasicDataStep(BasicDataStep step)
{
    vaar::assets::BeginAssetCensus();
    if (step == BasicDataStep::Scripts)
        RecordBasicScriptsForCensus();
    else
        RunBasicDataStep(step);
    return vaar::assets::EndAssetCensus();
}
