#include "Gameplay/Hero/HeroSession.h"

int SelectedItem = -1;
int SelectedNpc = -1;
int SelectedOperate = -1;
int Attacking = -1;
int RepairEnable = 0;
int LockInputStatus = 0;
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
