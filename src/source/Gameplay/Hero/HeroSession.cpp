#include "Gameplay/Hero/HeroSession.h"

int SelectedItem = -1;
int SelectedNpc = -1;
int SelectedOperate = -1;
int TargetNpc = -1;
int Attacking = -1;
int RepairEnable = 0;
int LockInputStatus = 0;
int g_iFollowCharacter = -1;
