#pragma once
// The hero's party list: its members, member count and party key.

inline constexpr int kMaxPartyMembers = 5;

/// One party member: name, health in tenths (0 to 10) and the index of its
/// character in CharactersClient (negative when not in view).
struct PARTY_t {
    wchar_t Name[11] = {};
    int stepHP = 0;
    int index = -1;
};

extern PARTY_t Party[kMaxPartyMembers];
extern int PartyNumber;  ///< members in the party list
extern int PartyKey;     ///< the party's key, 0 when none

/// Clears the party list (members, member count and party key). Main thread.
void InitPartyList();
