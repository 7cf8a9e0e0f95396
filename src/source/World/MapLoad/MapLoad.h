#pragma once
// The map-change load's state, as the packet drain and the connection flow
// ask it: whether a load runs, and ending one. It holds no load steps: a
// load is whatever lies between MarkStarted and MarkFinished (or Cancel).

namespace World::MapLoad {

/// True while a map change load is in progress. Main thread.
[[nodiscard]] bool Active();
/// Ends an active load and drops its remaining steps; nothing otherwise.
void Cancel();

/// The loader's marks of a load's start and end.
void MarkStarted();
void MarkFinished();
/// How many loads Cancel ended since the start of the process.
[[nodiscard]] int CancelCount();

}  // namespace World::MapLoad
