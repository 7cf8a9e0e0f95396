#include "Scenes/Intro/IntroScene.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

#include "Core/Platform/ErrorReport.h"
#include "Core/Platform/ProcessLimits.h"
#include "Core/Platform/Quit.h"
#include "Core/Shell/SceneState.h"
#include "Core/Time/Ticks.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Loading/BasicData.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/LegacyView.h"
#include "Scenes/Intro/StartupLoad.h"
#include "Scenes/Intro/TitleSceneUI.h"
#include "UI/Windows/WindowSystem.h"

namespace Scenes {
namespace {

constexpr int kIntroScene = 1;
constexpr int kLoginScene = 2;
constexpr int kLinear = 9729;
constexpr int kClampToEdge = 33071;
constexpr int kRepeat = 10497;

struct TitleBitmap {
    int slot;
    const wchar_t* file;
};

constexpr std::array<TitleBitmap, 6> kTitleBitmaps{{{31117, L"Interface\\New_lo_back_01.jpg"},
                                                    {31118, L"Interface\\New_lo_back_02.jpg"},
                                                    {31120, L"Interface\\lo_121518.tga"},
                                                    {31122, L"Interface\\lo_lo.jpg"},
                                                    {31123, L"Interface\\lo_back_e5_03.jpg"},
                                                    {31124, L"Interface\\lo_back_e5_04.jpg"}}};
constexpr int kFirstBackgroundSlot = 31125;

constexpr std::array<const wchar_t*, 6> kClassicBackgrounds{
    L"Interface\\lo_back_im01.jpg", L"Interface\\lo_back_im02.jpg", L"Interface\\lo_back_im03.jpg",
    L"Interface\\lo_back_im04.jpg", L"Interface\\lo_back_im05.jpg", L"Interface\\lo_back_im06.jpg"};
constexpr std::array<const wchar_t*, 6> kEpoch5Backgrounds{
    L"Interface\\lo_back_e5_im01.jpg", L"Interface\\lo_back_e5_im02.jpg", L"Interface\\lo_back_e5_im03.jpg",
    L"Interface\\lo_back_e5_im04.jpg", L"Interface\\lo_back_e5_im05.jpg", L"Interface\\lo_back_e5_im06.jpg"};

// Every slot the title loaded.
constexpr std::array<int, 12> kUnloadedSlots{31117, 31118, 31120, 31122, 31123, 31124,
                                             31125, 31126, 31127, 31128, 31129, 31130};

struct IntroState {
    std::optional<StartupLoad> load;
    bool titleShown = false;
};

IntroState& State()
{
    static IntroState state;
    return state;
}

template <typename Hook, typename... Args>
void Call(const Hook& hook, Args&&... args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

void LoadTitleBitmaps()
{
    const IntroHooks& hooks = GetIntroHooks();
    if (!hooks.loadBitmap)
        return;
    for (const TitleBitmap& bitmap : kTitleBitmaps)
        hooks.loadBitmap(bitmap.file, bitmap.slot, kLinear, bitmap.slot == 31122 ? kRepeat : kClampToEdge, true, false);
    const auto& backgrounds = vaar::scenes::ChosenTitleBackgroundTheme() == vaar::scenes::TitleBackgroundTheme::Epoch5
                                  ? kEpoch5Backgrounds
                                  : kClassicBackgrounds;
    for (std::size_t i = 0; i < backgrounds.size(); ++i)
        hooks.loadBitmap(backgrounds[i], kFirstBackgroundSlot + static_cast<int>(i), kLinear, kClampToEdge, true, false);
}

void BuildMainSceneInterface()
{
    auto scenes = vaar::log::Get("scenes");
    SPDLOG_LOGGER_INFO(scenes, "title -- building the main scene interface");
    if (!vaar::ui::window::CSystem::GetInstance().LoadMainSceneInterface())
        SPDLOG_LOGGER_WARN(scenes, "title -- a main scene interface stage failed; the later windows are missing");
    SPDLOG_LOGGER_INFO(scenes, "title -- main scene interface built");
}

bool Start()
{
    if (!OpenFont())
        return false;  // tried again next frame
    const IntroHooks& hooks = GetIntroHooks();
    Call(hooks.clearTextInput);
    LoadTitleBitmaps();
    TitleSceneUI::CreateSceneUI();
    State().titleShown = true;
    FogEnable = false;
    EnableAlphaTest();

    std::vector<Data::Loading::LoadStep> steps =
        hooks.openBasicDataSteps ? hooks.openBasicDataSteps() : OpenBasicDataSteps();
    steps.push_back(Data::Loading::LoadStep{"main scene interface", &BuildMainSceneInterface});
    State().load.emplace(std::move(steps));
    Call(hooks.beginLoadBatch);
    return true;
}

void DiscardLoad()
{
    if (!State().load)
        return;
    State().load.reset();
    Call(GetIntroHooks().endLoadBatch);
}

void Finish(std::uint64_t longestFrameMs)
{
    DiscardLoad();
    Call(GetIntroHooks().logTextureFilteringSummary, "startup");
    SPDLOG_LOGGER_INFO(vaar::log::Get("render"),
                       "Startup data loaded {} ms after start; the longest frame of loading spent {} ms on it",
                       Core::Time::TickMilliseconds(), longestFrameMs);
    g_ErrorReport.Write(L"> Loading ok.\r\n");
    SPDLOG_LOGGER_INFO(vaar::log::Get("scenes"), "title -- loaded; {}",
                       Core::Platform::DescribeOpenFileDescriptors());
    SceneFlag = kLoginScene;
}

}  // namespace

IntroHooks& GetIntroHooks()
{
    static IntroHooks hooks;
    return hooks;
}

void ResetIntroForTests()
{
    State() = IntroState{};
}

}  // namespace Scenes

void PumpOrvikScene()
{
    if (SceneFlag != Scenes::kIntroScene)
        return;
    Scenes::IntroState& state = Scenes::State();
    if (!state.load) {
        (void)Scenes::Start();
        return;
    }
    // A fatal data error asked the client to quit: the program ends before
    // the login scene.
    if (Core::Platform::QuitRequested())
        return;
    state.load->RunSlice(Scenes::GetIntroHooks().uploadsOverStagingCap);
    if (state.load->Done() && !Core::Platform::QuitRequested())
        Scenes::Finish(state.load->LongestFrameMs());
}

void OrvikScene(void* deviceContext)
{
    const Scenes::IntroState& state = Scenes::State();
    if (state.load)
        TitleSceneUI::RenderSceneUI(deviceContext, static_cast<unsigned>(state.load->Cursor()),
                                    static_cast<unsigned>(state.load->StepCount()));
}

void EndOrvikScene()
{
    Scenes::DiscardLoad();
    Scenes::IntroState& state = Scenes::State();
    if (!state.titleShown)
        return;
    state.titleShown = false;
    TitleSceneUI::ReleaseSceneUI();
    auto scenes = vaar::log::Get("scenes");
    SPDLOG_LOGGER_INFO(scenes, "title -- title UI released");
    if (const auto& deleteBitmap = Scenes::GetIntroHooks().deleteBitmap) {
        for (const int slot : Scenes::kUnloadedSlots)
            deleteBitmap(slot);
    }
    SPDLOG_LOGGER_INFO(scenes, "title -- title bitmaps unloaded");
}
