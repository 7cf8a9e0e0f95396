#include "Core/Shell/FrameBody.h"

#include <SDL3/SDL_timer.h>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Platform/Quit.h"
#include "Core/Shell/FramePacing.h"
#include "Core/Shell/FrameSteps.h"
#include "Core/Shell/WindowState.h"

namespace {

template <typename Step>
void RunIfSet(const Step& step)
{
    if (step)
        step();
}

}  // namespace

void RunFrameBody()
{
    const Core::FrameSteps& steps = Core::GetFrameSteps();
    if (Destroy || Core::Platform::QuitRequested())
        return;
    if (steps.framesPaused && steps.framesPaused()) {
        SDL_Delay(10);
        return;
    }

    RunIfSet(steps.pollConnections);
    RunIfSet(steps.drainIncomingPackets);
    RunIfSet(steps.pumpMapLoad);
    RunIfSet(steps.runReconnect);
    for (const auto& timer : steps.frameTimers)
        RunIfSet(timer);

    if (steps.frameDue && !steps.frameDue()) {
        if (steps.waitForNextActivity)
            steps.waitForNextActivity(g_preciseTimer);
        return;
    }
    if (!g_bUseWindowMode && !g_bWndActive && !(steps.drawWhileInactive && steps.drawWhileInactive()))
        return;

    RunIfSet(steps.applyPendingVSync);
    RunIfSet(steps.beforeFrame);
    RunIfSet(steps.prepareScene);

    if (steps.loadingOverlayDue && steps.loadingOverlayDue()) {
        RunIfSet(steps.renderLoadingOverlay);
        return;
    }
    {
        FrameProfiler::Scope scope(FrameProfiler::Pass::RenderBegin);
        RunIfSet(steps.beginFrame);
    }
    RunIfSet(steps.renderScene);
    {
        FrameProfiler::Scope scope(FrameProfiler::Pass::RenderEnd);
        RunIfSet(steps.endFrame);
    }
    // Only frames that drew the scene close a profiler frame.
    FrameProfiler::PublishFrame();
    for (const auto& after : steps.afterSceneFrame)
        RunIfSet(after);
}

namespace Core {

FrameSteps& GetFrameSteps()
{
    static FrameSteps steps;
    return steps;
}

bool IterateClientLoop()
{
    if (Destroy || Platform::QuitRequested())
        return false;
    RunFrameBody();
    RunIfSet(GetFrameSteps().waitForSwapchain);
    return !(Destroy || Platform::QuitRequested());
}

}  // namespace Core
