#include "Gameplay/CharacterStats/PartyList.h"

PARTY_t Party[kMaxPartyMembers];
int PartyNumber = 0;
int PartyKey = 0;

void ClearPartyMember(PARTY_t& member)
{
    member = PARTY_t{};
}

void InitPartyList()
{
    for (PARTY_t& member : Party)
        ClearPartyMember(member);
    PartyNumber = 0;
    PartyKey = 0;
}
