#pragma once
// The hero's party list: the members in the server's order, their count
// and the key of the player whose invitation came last. The party packets
// write it; the party windows and the party logic read it. Main thread.

#include <cstdint>

/// One party member.
struct PARTY_t {
    wchar_t Name[11] = {};          ///< up to 10 characters and a zero
    std::uint8_t MemberNumber = 0;  ///< sent back by the kick request
    std::uint8_t MapNumber = 0;
    std::uint8_t PosX = 0;
    std::uint8_t PosY = 0;
    std::int32_t CurrentLife = 0;
    std::int32_t MaxLife = 0;
    std::uint8_t LifeLevel = 0;     ///< 0 to 10, the life in tenths
    std::int32_t CharacterIndex = -1;  ///< slot while in view, -1 when none
};

inline constexpr int kMaxPartyMembers = 5;

extern PARTY_t Party[kMaxPartyMembers];
extern int PartyNumber;  ///< members in the party list
extern int PartyKey;     ///< the key of the last inviter, 0 when none

/// Clears one entry: every field zero, the character slot -1.
void ClearPartyMember(PARTY_t& member);
/// Clears the party list (every entry, the member count and party key). Main thread.
void InitPartyList();
