#include "Core/Shell/Client.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include <SDL3/SDL_events.h>
#include <SDL3/SDL_init.h>
#include <SDL3/SDL_video.h>
#include <spdlog/spdlog.h>

#include "Core/Input/ActionInput.h"
#include "Core/Input/Input.h"
#include "Core/Platform/CrashHandlers.h"
#include "Core/Platform/Dialogs.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Platform/ExitDiagnostics.h"
#include "Core/Platform/Folders.h"
#include "Core/Platform/MainWindow.h"
#include "Core/Platform/ProcessLimits.h"
#include "Core/Platform/Quit.h"
#include "Core/Platform/SdlLogRoute.h"
#include "Core/Shell/BuildIdentity.h"
#include "Core/Shell/CommandLine.h"
#include "Core/Shell/CpuUsageSampler.h"
#include "Core/Shell/FrameBody.h"
#include "Core/Shell/FramePacing.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/FrameSteps.h"
#include "Core/Shell/GameWindow.h"
#include "Core/Shell/SceneState.h"
#include "Core/Shell/TeardownStack.h"
#include "Core/Shell/Timers.h"
#include "Core/Time/FrameTimerScheduler.h"
#include "Core/Time/TimeCheck.h"
#include "Core/Time/Timer.h"
#include "Core/Shell/WindowState.h"
#include "Core/Utilities/Log/Log.h"

CTimer* g_pTimer = nullptr;
CTimer* g_WorldTime = nullptr;

namespace Core {
namespace {

struct RegisteredStep {
    StartupStage stage;
    std::string name;
    StartupStep run;
};

struct ClientState {
    TeardownStack teardown;
    CTimer updateTimer;
    CTimer worldTimer;
    std::vector<RegisteredStep> steps;
    WindowHandle window;
    std::filesystem::path dataRoot;
    CpuUsageSampler cpuSampler;
    std::string failure;
    bool shutDown = false;
};

ClientState& State()
{
    static ClientState state;
    return state;
}

std::shared_ptr<spdlog::logger> StartupLog()
{
    return vaar::log::Get("startup");
}

std::string LogHint()
{
    const std::string path = vaar::log::FilePath();
    return path.empty() ? std::string() : " Details are in " + path + ".";
}

bool Fail(std::string message)
{
    State().failure = message;
    Platform::ShowFatalError("Error", message + LogHint());
    return false;
}

bool RunRegistered(StartupStage stage)
{
    ClientState& state = State();
    for (RegisteredStep& step : state.steps) {
        if (step.stage != stage || !step.run)
            continue;
        SPDLOG_LOGGER_INFO(StartupLog(), "start-up -- {}", step.name);
        if (!step.run(state.teardown)) {
            if (state.failure.empty())
                state.failure = step.name + " failed";
            if (!Platform::QuitRequested())
                Platform::ShowFatalError("Error", state.failure + "." + LogHint());
            return false;
        }
    }
    return true;
}

bool BringUpFolders()
{
    ClientState& state = State();
    Platform::ApplyProcessLocale();
    Platform::ExitDiagnostics::SetSceneProvider([] { return SceneFlag; });

    std::string rootError;
    const auto root = Platform::ChooseDataRoot(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (root && Platform::EnterDataRoot(*root, rootError))
        state.dataRoot = *root;

    const std::filesystem::path& userFolder = Platform::UserFolder();
    std::string logError;
    if (userFolder.empty())
        logError = Platform::UserFolderError();
    else if (!vaar::log::Open(userFolder.string(), &logError))
        logError = "cannot open the log in " + userFolder.string() + ": " + logError;
    if (logError.empty()) {
        state.teardown.Push("closing the log", [] {
            SPDLOG_LOGGER_INFO(StartupLog(), "shutdown complete");
            Platform::RestoreSdlLogOutput();
            vaar::log::Close();
        });
    }
    Platform::RouteSdlLogToChannel();

    if (!rootError.empty())
        return Fail(rootError + ".");
    if (!logError.empty())
        return Fail(logError + ".");

    std::error_code ec;
    if (root)
        SPDLOG_LOGGER_INFO(StartupLog(), "start-up -- data root {}", root->string());
    else
        SPDLOG_LOGGER_WARN(StartupLog(), "start-up -- neither XDG_DATA_HOME nor HOME is an absolute path; the data root "
                                         "is the working directory {}",
                           std::filesystem::current_path(ec).string());
    SPDLOG_LOGGER_INFO(StartupLog(), "start-up -- user folder {}", userFolder.string());
    if (!Platform::InstallCrashHandlers(vaar::log::FilePath()))
        SPDLOG_LOGGER_WARN(StartupLog(), "start-up -- crash handlers could not all be installed");
    state.teardown.Push("crash handlers", [] { Platform::RemoveCrashHandlers(); });
    SPDLOG_LOGGER_INFO(StartupLog(), "start-up -- open-file limit {}", Platform::RaiseOpenFileLimit());
    return RunRegistered(StartupStage::Folders);
}

bool BringUpConfiguration(std::string_view commandLine)
{
    g_ErrorReport.WriteHeader(std::string(kGameTitle) + " " + std::string(vaar::version::VersionName()) +
                              " (version code " + std::to_string(vaar::version::VersionCode()) + ", build " +
                              std::string(vaar::version::CompiledBuildId()) + ")");

    // Frames are waited for to the sub-millisecond where the system allows.
    g_preciseTimer = true;

    CommandLineOptions options = ParseCommandLine(commandLine);
    for (const std::string& warning : options.warnings)
        SPDLOG_LOGGER_WARN(StartupLog(), "command line: {}", warning);
    if (options.enableTaskPool)
        g_bDisableAnimationTaskPool = false;
    SetCurrentCommandLine(std::move(options));
    return RunRegistered(StartupStage::Configuration);
}

bool BringUpVideo()
{
    ClientState& state = State();
    if (!SDL_InitSubSystem(SDL_INIT_VIDEO))
        return Fail(std::string("The video system could not start: ") + SDL_GetError() + ".");
    state.teardown.Push("video", [] { SDL_QuitSubSystem(SDL_INIT_VIDEO); });

    std::string error;
    state.window = CreateGameWindow(WindowWidth, WindowHeight, g_bUseWindowMode != 0, error);
    if (!state.window)
        return Fail("The game window could not be opened: " + error + ".");
    SDL_Window* window = state.window.get();
    Platform::SetMainWindow(window);
    SetPacingWindow(window);
    state.teardown.Push("window", [] {
        ClientState& s = State();
        Platform::SetMainWindow(nullptr);
        SetPacingWindow(nullptr);
        s.window.reset();
    });

    int width = 0;
    int height = 0;
    if (SDL_GetWindowSizeInPixels(window, &width, &height))
        VaarHandleWindowResize(width, height);
    g_bWndActive = (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
    SPDLOG_LOGGER_INFO(StartupLog(), "start-up -- window {}x{} on the {} video driver", WindowWidth, WindowHeight,
                       SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "unknown");
    return RunRegistered(StartupStage::Video);
}

// The shell's own steps of each frame: timers, input, legacy timers.
void InstallShellFrameSteps()
{
    FrameSteps& steps = GetFrameSteps();
    steps.frameTimers.insert(steps.frameTimers.begin(), [] { Time::FrameTimerScheduler::Instance().Tick(); });
    steps.eventHandlers.insert(steps.eventHandlers.begin(), [](SDL_Event& event) {
        Input::RouteActionInput(event, GetGameWindow());
        return true;
    });
    AddWindowResizeListener([](int width, int height) {
        if (width != 0 && height != 0)
            CInput::Instance().SetScreenSize(width, height);
    });
}

bool BringUpSystems()
{
    ClientState& state = State();
    Time::SetWorldClock(&WorldTime);
    g_pTimer = &state.updateTimer;
    g_WorldTime = &state.worldTimer;
    CInput::Instance().Create(WindowWidth, WindowHeight);
    InstallShellFrameSteps();
    state.teardown.Push("frame timers", [] {
        g_pTimer = nullptr;
        g_WorldTime = nullptr;
        Time::SetWorldClock(nullptr);
    });
    if (!RunRegistered(StartupStage::Systems))
        return false;
    state.cpuSampler.Start();
    state.teardown.Push("CPU-usage sampler", [] { State().cpuSampler.Stop(); });
    return true;
}

}  // namespace

void AddStartupStep(StartupStage stage, std::string name, StartupStep step)
{
    State().steps.push_back(RegisteredStep{stage, std::move(name), std::move(step)});
}

bool StartClient(std::string_view commandLine)
{
    const bool started = BringUpFolders() && BringUpConfiguration(commandLine) && BringUpVideo() &&
                         RunRegistered(StartupStage::DataCheck) && BringUpSystems();
    if (started)
        SPDLOG_LOGGER_INFO(StartupLog(), "start-up complete");
    return started;
}

bool IterateClient()
{
    return IterateClientLoop();
}

bool HandleClientEvent(SDL_Event& event)
{
    switch (event.type) {
    case SDL_EVENT_QUIT:
        if (!Destroy) {
            SPDLOG_LOGGER_INFO(StartupLog(), "quit requested");
            Platform::ExitDiagnostics::NoteExitRequest("SDL_EVENT_QUIT");
        }
        Destroy = true;
        return false;
    case SDL_EVENT_WINDOW_CLOSE_REQUESTED:
        SPDLOG_LOGGER_INFO(StartupLog(), "the game window was closed");
        Platform::ExitDiagnostics::NoteExitRequest("the game window was closed");
        Destroy = true;
        return false;
    case SDL_EVENT_WINDOW_PIXEL_SIZE_CHANGED:
        VaarHandleWindowResize(event.window.data1, event.window.data2);
        break;
    case SDL_EVENT_WINDOW_FOCUS_GAINED:
        g_bWndActive = true;
        break;
    case SDL_EVENT_WINDOW_FOCUS_LOST:
        g_bWndActive = false;
        break;
    default:
        break;
    }
    for (const auto& handler : GetFrameSteps().eventHandlers) {
        if (handler && !handler(event))
            break;
    }
    return !(Destroy || Platform::QuitRequested());
}

void ShutdownClient()
{
    ClientState& state = State();
    if (state.shutDown)
        return;
    state.shutDown = true;
    SPDLOG_LOGGER_INFO(StartupLog(), "shutdown -- leaving the main loop");
    for (const auto& step : GetFrameSteps().beforeShutdown) {
        if (step)
            step();
    }
    state.teardown.RunAll();
}

const std::filesystem::path& GetDataRoot()
{
    return State().dataRoot;
}

const std::string& StartupFailure()
{
    return State().failure;
}

SDL_Window* GetGameWindow()
{
    return State().window.get();
}

}  // namespace Core
