#pragma once
// Diagnostics: which assets building the interface touches. Each function
// builds a piece of the window system inside an asset census and takes it
// down again, returning what the census recorded; it refuses (an empty
// record and a log line) when the window system is not in the state that
// piece needs. Normal play never calls them. Main thread only.

#include <cstddef>

#include "Platform/Assets/AssetHooks.h"

namespace vaar::ui::window {
class CSystem;
}

namespace vaar::ui {

/// The start-up stages and the full release; refused when the window
/// system already has a manager.
[[nodiscard]] vaar::assets::AssetCensusResult CensusUiSystemCreate(window::CSystem& system);
/// One start-up stage and its undo; refused past the table, for the first
/// stage when the manager exists, and for the others when it does not.
[[nodiscard]] vaar::assets::AssetCensusResult CensusUiSystemCreateStage(window::CSystem& system, std::size_t stage);
/// The main-scene interface loaded and unloaded; refused without a manager
/// or when the interface is already built.
[[nodiscard]] vaar::assets::AssetCensusResult CensusMainSceneInterface(window::CSystem& system);
/// One main-scene stage and its undo; refused without a manager or past
/// the table.
[[nodiscard]] vaar::assets::AssetCensusResult CensusMainSceneInterfaceStage(window::CSystem& system,
                                                                           std::size_t stage);

/// The same on the process's window system (CSystem::GetInstance()).
[[nodiscard]] vaar::assets::AssetCensusResult CensusUiSystemCreate();
[[nodiscard]] vaar::assets::AssetCensusResult CensusUiSystemCreateStage(std::size_t stage);
[[nodiscard]] vaar::assets::AssetCensusResult CensusMainSceneInterface();
[[nodiscard]] vaar::assets::AssetCensusResult CensusMainSceneInterfaceStage(std::size_t stage);

}  // namespace vaar::ui
