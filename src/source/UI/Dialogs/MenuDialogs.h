#pragma once
// The NPC menu dialogs that the NPC talk answer opens. Least form: the
// dialogs are not built yet, so each opening is recorded by name, in
// order, for the NPC windows to take up. Main thread only.

#include <string>
#include <vector>

namespace vaar::ui::window {

void ShowTrainerMenuDialog();
void ShowGemIntegrationMenuDialog();
void ShowZuveriMenuDialog(int page);
void ShowSeedMasterMenuDialog();
void ShowSeedInvestigatorMenuDialog();
void ShowResetCharacterPointDialog();
void ShowDelgardoMainMenuDialog();
void ShowLuckyTradeMenuDialog();

/// The menu dialogs opened so far, by function name, oldest first.
[[nodiscard]] const std::vector<std::string>& OpenedMenuDialogs();
void ClearOpenedMenuDialogs();

}  // namespace vaar::ui::window
