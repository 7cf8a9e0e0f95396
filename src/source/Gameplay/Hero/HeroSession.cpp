#include "Gameplay/Hero/HeroSession.h"

int g_iFollowCharacter = -1;
CDuelMgr g_DuelMgr;

void CDuelMgr::StartDuel(int opponentKey)
{
    m_opponentKey = opponentKey;
}

void CDuelMgr::Reset()
{
    m_opponentKey = -1;
}
