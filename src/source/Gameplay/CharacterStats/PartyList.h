#pragma once
// The hero's party list, so far its member count and party key.

extern int PartyNumber;  ///< members in the party list
extern int PartyKey;     ///< the party's key, 0 when none

/// Clears the party list (member count and party key). Main thread.
void InitPartyList();
