#include "UI/Phone/PhoneSocial.h"

namespace vaar::ui::window {

CPhonePvpTargets::CPhonePvpTargets() : CPlainWindow(195, false) {}

void CPhonePvpTargets::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

CPhoneChat::CPhoneChat() : CPlainWindow(131, false) {}

void CPhoneChat::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

CPhoneFriends::CPhoneFriends() : CPhoneScreenWindow(141, "friends") {}

void CPhoneFriends::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhonePet::CPhonePet() : CPhoneScreenWindow(142, "pet") {}

void CPhonePet::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhoneCharacter::CPhoneCharacter() : CPhoneScreenWindow(136, "character") {}

void CPhoneCharacter::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhoneGuild::CPhoneGuild() : CPhoneScreenWindow(137, "guild") {}

void CPhoneGuild::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhoneMove::CPhoneMove() : CPhoneScreenWindow(130, "move") {}

void CPhoneMove::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhoneEventTimers::CPhoneEventTimers() : CPhoneScreenWindow(139, "event timers") {}

void CPhoneEventTimers::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhoneRoulette::CPhoneRoulette() : CPhoneScreenWindow(145, "roulette") {}

void CPhoneRoulette::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhoneSkills::CPhoneSkills() : CPhoneScreenWindow(128, "skills") {}

void CPhoneSkills::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhoneStatAdd::CPhoneStatAdd() : CPhoneScreenWindow(183, "add stats") {}

void CPhoneStatAdd::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

}  // namespace vaar::ui::window
