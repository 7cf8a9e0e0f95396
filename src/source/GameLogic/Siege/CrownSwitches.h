#pragma once
// The two crown-switch records of the castle siege: made on first use, one
// per crown switch (the first for the switch of key 322, the second for any
// other), each with the switch state and the guild and name of the player
// pressing it. Main thread only.

#include <cstdint>
#include <string>

struct Switch_Info {
    std::uint16_t state = 0;
    std::wstring guild;   ///< at most 8 characters
    std::wstring player;  ///< at most 10 characters
};

/// Makes both records, empty, when they do not exist yet.
void Check_Switch();
/// Frees both records.
void Delete_Switch();
/// Record 0 or 1, or null while the records do not exist.
[[nodiscard]] Switch_Info* CrownSwitchRecord(int which);
/// Which record a switch key belongs to: 0 for key 322, else 1.
[[nodiscard]] int CrownSwitchOf(int key);
/// Empties record `which`; false while the records do not exist.
bool ClearCrownSwitchRecord(int which);
