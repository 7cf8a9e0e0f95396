#include "Gameplay/CharacterStats/PartyList.h"

int PartyNumber = 0;
int PartyKey = 0;

void InitPartyList()
{
    PartyNumber = 0;
    PartyKey = 0;
}
