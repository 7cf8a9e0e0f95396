#pragma once
// The eleven basic data steps as a constant table, and the progress
// arithmetic over it for hosts that show or drive the start-up load
// themselves. Pure functions over constant tables; any thread.
//
// Progress is counted in units of 1/1000 step: the total is always 11000,
// a step's checkpoint c stands for c x 1000, and only BasicDataProgressDone
// reaches 11000.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vaar::loading {

enum class BasicDataStep : std::uint32_t {
    CommonBitmaps = 0,
    ItemAndEffectBitmaps = 1,
    Players = 2,
    PlayerTextures = 3,
    Items = 4,
    ItemTextures = 5,
    Skills = 6,
    Images = 7,
    Sounds = 8,
    Scripts = 9,
    InterfaceSounds = 10,
};

inline constexpr std::uint32_t kBasicDataStepCount = 11;

struct BasicDataStepInfo {
    BasicDataStep step;
    std::optional<std::uint32_t> checkpoint;  // whole steps reached when the step is done
    std::string_view name;                    // for log lines
};

struct LoadingProgress {
    std::uint32_t value = 0;
    std::uint32_t total = 0;
    friend bool operator==(const LoadingProgress&, const LoadingProgress&) = default;
};

enum class BasicDataPhase : std::uint32_t { UpFront = 0, Deferred = 1, Background = 2 };
enum class BrowserSceneNeed : std::uint32_t { None = 0, Data = 1 };

struct BasicDataEvent {
    std::uint32_t kind = 0;      // 0 progress, 1 run a step
    std::uint32_t progress = 0;  // the checkpoint of a progress event
    std::uint32_t step = 0;      // the step of a run event
    friend bool operator==(const BasicDataEvent&, const BasicDataEvent&) = default;
};

struct DeferredDataFrame {
    bool first = false;
    bool second = false;
};

/// The eleven rows in step order.
[[nodiscard]] std::span<const BasicDataStepInfo> BasicDataSteps();

/// Progress while `step` runs with `partDone` of `partCount` parts done
/// (no parts counts as finished).
[[nodiscard]] LoadingProgress BasicDataProgressAt(std::uint64_t step, std::uint64_t partDone,
                                                  std::uint64_t partCount);
/// 11000 of 11000.
[[nodiscard]] LoadingProgress BasicDataProgressDone();

/// Steps 1..7 deferred, 8 background, every other value up front.
[[nodiscard]] BasicDataPhase BrowserBasicDataPhase(std::uint64_t step);
/// The steps of a phase in order; an unknown phase gives the up-front list.
[[nodiscard]] std::span<const BasicDataStep> BrowserBasicDataSteps(BasicDataPhase phase);
/// Progress within one phase of `stepCount` steps.
[[nodiscard]] LoadingProgress BasicDataPhaseProgressAt(std::uint64_t stepsDone, std::uint64_t stepCount,
                                                       std::uint64_t partDone, std::uint64_t partCount);
[[nodiscard]] DeferredDataFrame DecideDeferredDataFrame(BrowserSceneNeed need, bool first, bool second, bool third);

/// Progress 0, then per step its run event and, when it has a checkpoint,
/// a progress event with it.
[[nodiscard]] std::vector<BasicDataEvent> BasicDataNativeEvents();

}  // namespace vaar::loading
