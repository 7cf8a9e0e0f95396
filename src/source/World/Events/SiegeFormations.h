#pragma once
// The siege formations of the castle siege map: a character's formation
// look by buff state (0 none, 14-17 the four sides) and the formation marks
// of a guild's characters changed after it took the seal. Least form: the
// formation looks are drawn by the siege map code that does not exist yet,
// so each call is kept in order for it (and for tests). Main thread only.

#include <string>
#include <vector>

class CHARACTER;

namespace battleCastle {

struct FormationCall {
    const CHARACTER* character = nullptr;  ///< null for a guild's change
    int buff = 0;
    std::wstring guild;
    bool on = false;
};

void SettingBattleFormation(CHARACTER& character, int buff);
void ChangeBattleFormation(const std::wstring& guild, bool on);

[[nodiscard]] const std::vector<FormationCall>& FormationCalls();
void ClearFormationCalls();

}  // namespace battleCastle
