#include "Data/Loading/BasicDataTable.h"

#include <algorithm>
#include <array>

namespace vaar::loading {
namespace {

using enum BasicDataStep;

constexpr std::uint32_t kUnitsPerStep = 1000;
constexpr std::uint32_t kTotal = kBasicDataStepCount * kUnitsPerStep;

constexpr std::array<BasicDataStepInfo, kBasicDataStepCount> kSteps{{
    {CommonBitmaps, 1, "common bitmaps"},
    {ItemAndEffectBitmaps, std::nullopt, "item and effect bitmaps"},
    {Players, 2, "players"},
    {PlayerTextures, 3, "player textures"},
    {Items, 4, "items"},
    {ItemTextures, 5, "item textures"},
    {Skills, 6, "skills"},
    {Images, 7, "images"},
    {Sounds, 8, "sounds"},
    {Scripts, 9, "scripts"},
    {InterfaceSounds, 10, "interface sounds"},
}};

constexpr std::array<BasicDataStep, 3> kUpFront{CommonBitmaps, Scripts, InterfaceSounds};
constexpr std::array<BasicDataStep, 7> kDeferred{ItemAndEffectBitmaps, Players, PlayerTextures, Items,
                                                 ItemTextures, Skills, Images};
constexpr std::array<BasicDataStep, 1> kBackground{Sounds};

// The last checkpoint of the rows before `row` (0 when none), in units.
std::uint64_t CheckpointBefore(std::uint64_t row)
{
    std::uint64_t last = 0;
    for (std::uint64_t i = 0; i < std::min<std::uint64_t>(row, kSteps.size()); ++i)
        if (kSteps[i].checkpoint)
            last = *kSteps[i].checkpoint;
    return last * kUnitsPerStep;
}

}  // namespace

std::span<const BasicDataStepInfo> BasicDataSteps()
{
    return kSteps;
}

LoadingProgress BasicDataProgressAt(std::uint64_t step, std::uint64_t partDone, std::uint64_t partCount)
{
    const std::uint64_t start = CheckpointBefore(step);
    if (step >= kSteps.size())
        return {static_cast<std::uint32_t>(start), kTotal};
    const std::uint64_t end = kSteps[step].checkpoint ? *kSteps[step].checkpoint * kUnitsPerStep : start;
    if (partCount == 0) {
        partDone = 1;
        partCount = 1;
    }
    const std::uint64_t value = start + (end - start) * std::min(partDone, partCount) / partCount;
    return {static_cast<std::uint32_t>(value), kTotal};
}

LoadingProgress BasicDataProgressDone()
{
    return {kTotal, kTotal};
}

BasicDataPhase BrowserBasicDataPhase(std::uint64_t step)
{
    if (step >= 1 && step <= 7)
        return BasicDataPhase::Deferred;
    if (step == 8)
        return BasicDataPhase::Background;
    return BasicDataPhase::UpFront;
}

std::span<const BasicDataStep> BrowserBasicDataSteps(BasicDataPhase phase)
{
    switch (phase) {
    case BasicDataPhase::Deferred:
        return kDeferred;
    case BasicDataPhase::Background:
        return kBackground;
    default:
        return kUpFront;
    }
}

LoadingProgress BasicDataPhaseProgressAt(std::uint64_t stepsDone, std::uint64_t stepCount, std::uint64_t partDone,
                                         std::uint64_t partCount)
{
    if (stepsDone >= stepCount)
        return {kTotal, kTotal};
    std::uint64_t value = 0;
    if (partCount == 0)
        value = (stepsDone + 1) * kTotal / stepCount;
    else
        value = (stepsDone * partCount + std::min(partDone, partCount)) * kTotal / (stepCount * partCount);
    return {static_cast<std::uint32_t>(value), kTotal};
}

DeferredDataFrame DecideDeferredDataFrame(BrowserSceneNeed need, bool first, bool second, bool third)
{
    if (second)
        return {false, true};
    if (need == BrowserSceneNeed::Data)
        return {!third, false};
    return {first && !third, true};
}

std::vector<BasicDataEvent> BasicDataNativeEvents()
{
    std::vector<BasicDataEvent> events;
    events.reserve(2 * kSteps.size() + 1);
    events.push_back({0, 0, 0});
    for (const BasicDataStepInfo& row : kSteps) {
        events.push_back({1, 0, static_cast<std::uint32_t>(row.step)});
        if (row.checkpoint)
            events.push_back({0, *row.checkpoint, 0});
    }
    return events;
}

}  // namespace vaar::loading
