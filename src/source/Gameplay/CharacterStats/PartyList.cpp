#include "Gameplay/CharacterStats/PartyList.h"

PARTY_t Party[kMaxPartyMembers];
int PartyNumber = 0;
int PartyKey = 0;

void InitPartyList()
{
    for (PARTY_t& member : Party)
        member = PARTY_t{};
    PartyNumber = 0;
    PartyKey = 0;
}
