#include "UI/Phone/PhoneScreens.h"

namespace vaar::ui::window {

CPhoneHunterRanking::CPhoneHunterRanking() : CPhoneScreenWindow(200, "hunter ranking") {}

void CPhoneHunterRanking::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhoneParty::CPhoneParty() : CPhoneScreenWindow(138, "party") {}

void CPhoneParty::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhonePartyFinder::CPhonePartyFinder() : CPhoneScreenWindow(198, "party finder") {}

void CPhonePartyFinder::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhoneNpcDialog::CPhoneNpcDialog() : CPhoneScreenWindow(144, "npc dialog") {}

void CPhoneNpcDialog::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhoneQuest::CPhoneQuest() : CPhoneScreenWindow(140, "quests") {}

void CPhoneQuest::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhoneVaarHelper::CPhoneVaarHelper() : CPhoneScreenWindow(129, "vaar helper") {}

void CPhoneVaarHelper::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhoneAutoReset::CPhoneAutoReset() : CPhoneScreenWindow(179, "auto reset") {}

void CPhoneAutoReset::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhoneAutoPotion::CPhoneAutoPotion() : CPhoneScreenWindow(194, "auto potion") {}

void CPhoneAutoPotion::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhoneResetRewards::CPhoneResetRewards() : CPhoneScreenWindow(190, "reset rewards") {}

void CPhoneResetRewards::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhoneVote::CPhoneVote() : CPhoneScreenWindow(202, "vote") {}

void CPhoneVote::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

}  // namespace vaar::ui::window
