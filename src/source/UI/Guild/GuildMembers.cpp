#include "UI/Guild/GuildMembers.h"

std::array<GUILD_LIST_t, kGuildListSize> GuildList{};
int g_nGuildMemberCount = -1;
std::int32_t GuildTotalScore = 0;
int GuildPlayerKey = 0;

namespace UI::Guild {

GuildWindowState& State()
{
    static GuildWindowState state;
    return state;
}

void ClearState()
{
    State() = GuildWindowState{};
}

void ResetMembers(const std::wstring& guildName)
{
    State().guildName = guildName;
    State().members.clear();
}

void AddMember(int index)
{
    State().members.push_back(index);
}

void ShowRelationshipRequest(int type, int request, int senderKey)
{
    State().requests.push_back({type, request, senderKey});
}

int AllianceGuildCount()
{
    return static_cast<int>(State().alliances.size());
}

void ClearAllianceGuilds()
{
    State().alliances.clear();
}

void AddAllianceGuild(const std::array<std::uint8_t, 64>& mark, const std::wstring& name, std::uint8_t count)
{
    State().alliances.push_back({mark, name, count});
}

std::optional<std::wstring> RelationshipResultText(int type, int request, int result, int /*key*/)
{
    switch (result) {
    case 0: return L"Failed";
    case 1:
        if (type == 1) {
            if (request == 1)
                return L"Guild alliance registration is successful.";
            if (request == 2)
                return L"Guild alliance withdrawal is successful.";
            if (request == 16)
                return L"Disband of alliance (guild) or request for alliance is not allowed during the siege period";
            return std::nullopt;
        }
        return request == 1 ? L"Hostile guild is connected." : L"Hostile guild is disconnected.";
    case 16: return L"Alliance function will be restricted due to the Castle Siege.";
    case 17: return L"No authorization";
    case 21: return L"Alliance guild.";
    case 22: return L"Hostile guild.";
    case 23: return L"Guild alliance exists.";
    case 24: return L"Hostile guild exists.";
    case 25: return L"Guild alliance does not exist.";
    case 26: return L"Hostile guild does not exist.";
    case 27: return L"Not a master of guild alliance";
    case 28: return L"Income";
    case 29: return L"Incomplete requirements for creating a guild alliance";
    case 30: return L"Maximum no. of guild alliance is 7.";
    case 32: return L"Request has been cancelled.";
    case 161: return L"The alliance master has not joined the dude.";
    case 162: return L"The guild master has not joined the dude.";
    case 163: return L"You are with a different dude than the alliance master.";
    default: return std::nullopt;
    }
}

}  // namespace UI::Guild
