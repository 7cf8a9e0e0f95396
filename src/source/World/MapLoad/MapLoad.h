#pragma once
// The map change loader: runs a world's load steps a few per frame after its
// content pack is there, then the completion that finishes the map change.
//
// Workflow: a join, teleport or revival handler sets the current world,
// builds the steps (CMapManager::LoadWorldSteps) and calls Begin with
// PackOf(world) and a completion. The frame body then calls Pump once a
// frame, holds the incoming packets while Active is true, draws the loading
// overlay once LoadingScreenDue is true and hands TakeFailure's message to
// the reconnect logic. Shutdown and the return to the login scene call
// Cancel. At most one load exists at a time. Main thread only.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace World::MapLoad {

/// One load step: no arguments, no result.
using Step = std::function<void()>;
using Steps = std::vector<Step>;
using Completion = std::function<void()>;
/// Answers true when the current frame should run no more steps.
using StopPredicate = std::function<bool()>;

/// The content pack a world needs: "map" and the world number ("map-1").
[[nodiscard]] std::string PackOf(int world);

/// Starts a load of `steps` once `pack` is ready, then runs `completion`
/// (may be empty). A load still active is run to its end first (its
/// remaining steps and completion), without asking for its pack again.
void Begin(std::string pack, Steps steps, Completion completion);

/// Advances the active load: waits for its pack, then runs steps until more
/// than 33 ms have passed or `stop` (may be empty) answers true; after the
/// last step runs the completion in the same call. Once a frame.
void Pump(const StopPredicate& stop);

/// True while a map change load is in progress (false while its completion
/// runs).
[[nodiscard]] bool Active();

/// True while a load is active and at least 150 ms have passed since Begin.
[[nodiscard]] bool LoadingScreenDue();

/// The message ("pack: error") of the last load dropped because its pack
/// failed, once; nothing afterwards or when none failed.
[[nodiscard]] std::optional<std::string> TakeFailure();

/// Drops the active load without running its completion; nothing otherwise.
void Cancel();

/// How many loads Cancel ended since the start of the process.
[[nodiscard]] int CancelCount();

/// Replaces the monotonic clock the loader measures with (tests); an empty
/// function restores the steady clock.
void SetClockForTesting(std::function<std::chrono::steady_clock::time_point()> clock);

}  // namespace World::MapLoad
