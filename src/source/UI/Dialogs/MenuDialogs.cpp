#include "UI/Dialogs/MenuDialogs.h"

namespace vaar::ui::window {
namespace {

std::vector<std::string>& Opened()
{
    static std::vector<std::string> opened;
    return opened;
}

}  // namespace

void ShowTrainerMenuDialog() { Opened().emplace_back("ShowTrainerMenuDialog"); }
void ShowGemIntegrationMenuDialog() { Opened().emplace_back("ShowGemIntegrationMenuDialog"); }
void ShowZuveriMenuDialog(int page) { Opened().push_back("ShowZuveriMenuDialog " + std::to_string(page)); }
void ShowSeedMasterMenuDialog() { Opened().emplace_back("ShowSeedMasterMenuDialog"); }
void ShowSeedInvestigatorMenuDialog() { Opened().emplace_back("ShowSeedInvestigatorMenuDialog"); }
void ShowResetCharacterPointDialog() { Opened().emplace_back("ShowResetCharacterPointDialog"); }
void ShowDelgardoMainMenuDialog() { Opened().emplace_back("ShowDelgardoMainMenuDialog"); }
void ShowLuckyTradeMenuDialog() { Opened().emplace_back("ShowLuckyTradeMenuDialog"); }

const std::vector<std::string>& OpenedMenuDialogs()
{
    return Opened();
}

void ClearOpenedMenuDialogs()
{
    Opened().clear();
}

}  // namespace vaar::ui::window
