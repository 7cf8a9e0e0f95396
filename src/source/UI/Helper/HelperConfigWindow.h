#pragma once
// The helper configuration window's staged settings: a record that arrives
// from the server replaces them and is shown. Least form: the window's
// rows do not draw yet; the staged record and a load counter are kept for
// them (and tests). Main thread only.

#include "Gameplay/Helper/HelperConfig.h"

namespace UI::VaarHelper {

/// Copies `config` into the staged settings.
void LoadSavedConfig(const ::VAARHelper::_PetAttackConfig& config);
[[nodiscard]] const ::VAARHelper::_PetAttackConfig& StagedConfig();
/// How many records were loaded since the start (or the last reset).
[[nodiscard]] int LoadedConfigs();
void ResetStagedConfig();

}  // namespace UI::VaarHelper
