#include "World/MapLoad/MapLoad.h"

#include <cstdint>
#include <utility>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"

namespace World::MapLoad {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A pump stops after the step that ends past this; a step is never cut.
constexpr auto kFrameBudget = 33ms;
constexpr auto kLoadingScreenDelay = 150ms;
constexpr std::int32_t kPackComing = 1;
constexpr std::int32_t kPackFailed = 2;
// The passes that finish an old load when a new one begins have no real
// limit; each may run for up to an hour.
constexpr auto kFinishPassBudget = std::chrono::hours(1);

struct Load {
    std::string Pack;
    MapLoad::Steps Steps;
    std::size_t Next = 0;
    Completion Done;
    Clock::time_point Started;
    int Frames = 0;
};

std::optional<Load> s_load;
std::optional<std::string> s_failure;
int s_cancelled = 0;
std::function<Clock::time_point()> s_clock;

Clock::time_point Now()
{
    return s_clock ? s_clock() : Clock::now();
}

double MillisecondsSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Runs steps of the active load from its next one until `budget` has passed
// after a step or `stop` answers true. A step may begin a new load or cancel
// this one, so the slot is checked again after each.
void RunSteps(Clock::duration budget, const StopPredicate& stop)
{
    const auto t0 = Now();
    while (s_load && s_load->Next < s_load->Steps.size()) {
        const std::size_t index = s_load->Next++;
        // Keep the step alive while it runs even if the load goes away.
        Step step = s_load->Steps[index];
        if (step)
            step();
        if (Now() - t0 >= budget)
            return;
        if (stop && stop())
            return;
    }
}

void Finish()
{
    Completion done = std::move(s_load->Done);
    const int frames = s_load->Frames;
    const auto started = s_load->Started;
    const auto now = Now();
    s_load.reset();
    SPDLOG_LOGGER_INFO(vaar::log::Get("render"), "Map change loaded across {} frames in {:.0f} ms", frames,
                       MillisecondsSince(started, now));
    if (done)
        done();
}

bool StepsDone()
{
    return s_load && s_load->Next >= s_load->Steps.size();
}

}  // namespace

std::string PackOf(int world)
{
    return "map" + std::to_string(world);
}

void Begin(std::string pack, Steps steps, Completion completion)
{
    while (s_load && !StepsDone())
        RunSteps(kFinishPassBudget, {});
    if (s_load)
        Finish();

    Load load;
    load.Pack = std::move(pack);
    load.Steps = std::move(steps);
    load.Done = std::move(completion);
    load.Started = Now();
    const std::string request = load.Pack;
    s_load = std::move(load);
    if (!request.empty())
        (void)Content::RequestPack(request);
}

void Pump(const StopPredicate& stop)
{
    if (!s_load)
        return;
    ++s_load->Frames;
    if (!s_load->Pack.empty()) {
        const Content::PackStatus status = Content::RequestPack(s_load->Pack);
        if (status.state == kPackComing)
            return;
        if (status.state == kPackFailed) {
            SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "Map change dropped: content pack {} failed: {}",
                                s_load->Pack, status.error);
            s_failure = s_load->Pack + ": " + status.error;
            s_load.reset();
            return;
        }
        s_load->Pack.clear();
    }
    RunSteps(kFrameBudget, stop);
    if (StepsDone())
        Finish();
}

bool Active()
{
    return s_load.has_value();
}

bool LoadingScreenDue()
{
    return s_load && Now() - s_load->Started >= kLoadingScreenDelay;
}

std::optional<std::string> TakeFailure()
{
    return std::exchange(s_failure, std::nullopt);
}

void Cancel()
{
    if (!s_load)
        return;
    s_load.reset();
    ++s_cancelled;
}

int CancelCount()
{
    return s_cancelled;
}

void SetClockForTesting(std::function<Clock::time_point()> clock)
{
    s_clock = std::move(clock);
}

}  // namespace World::MapLoad
