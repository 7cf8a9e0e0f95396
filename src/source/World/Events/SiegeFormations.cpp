#include "World/Events/SiegeFormations.h"

namespace battleCastle {
namespace {

std::vector<FormationCall>& Calls()
{
    static std::vector<FormationCall> calls;
    return calls;
}

}  // namespace

void SettingBattleFormation(CHARACTER& character, int buff)
{
    Calls().push_back({&character, buff, {}, false});
}

void ChangeBattleFormation(const std::wstring& guild, bool on)
{
    Calls().push_back({nullptr, 0, guild, on});
}

const std::vector<FormationCall>& FormationCalls()
{
    return Calls();
}

void ClearFormationCalls()
{
    Calls().clear();
}

}  // namespace battleCastle
