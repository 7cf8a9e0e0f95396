#include "UI/Quest/QuestWindows.h"

#include "UI/Inventory/ItemManager.h"

namespace vaar::ui::window {

CMyQuestInfoWindow::CMyQuestInfoWindow() : CPlainWindow(4, false) {}

bool CMyQuestInfoWindow::Create(CManager* manager)
{
    return Register(manager);
}

CNPCQuest::CNPCQuest() : CPlainWindow(5, false) {}

bool CNPCQuest::Create(CManager* manager)
{
    return CItemMng::Live() != nullptr && Register(manager);
}

CQuestChainWindow::CQuestChainWindow() : CPlainWindow(125, false) {}

bool CQuestChainWindow::Create(CManager* manager)
{
    return Register(manager);
}

CQuestProgress::CQuestProgress() : CPlainWindow(70, false) {}

bool CQuestProgress::Create(CManager* manager)
{
    return Register(manager);
}

CQuestProgressByEtc::CQuestProgressByEtc() : CPlainWindow(71, false) {}

bool CQuestProgressByEtc::Create(CManager* manager)
{
    return Register(manager);
}

}  // namespace vaar::ui::window
