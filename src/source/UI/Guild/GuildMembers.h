#pragma once
// The hero's guild as the guild window shows it: the member list, the
// total score, the last inviter, the union list and relationship requests,
// and the texts of relationship results.
//
// Least form: the guild window does not draw these yet; the facade keeps
// what it is handed in `State()` for the window (and tests) to read.
// Main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// One member of the hero's guild.
struct GUILD_LIST_t {
    std::wstring Name;            ///< up to 10 characters
    std::uint8_t Number = 0;
    std::uint8_t Server = 255;    ///< 255 when offline
    std::uint8_t GuildStatus = 0;
};

inline constexpr int kGuildListSize = 80;

extern std::array<GUILD_LIST_t, kGuildListSize> GuildList;
extern int g_nGuildMemberCount;     ///< -1 when the hero has no list
extern std::int32_t GuildTotalScore;  ///< never below 0
extern int GuildPlayerKey;          ///< the key of the last inviter

namespace UI::Guild {

struct AllianceGuild {
    std::array<std::uint8_t, 64> mark{};
    std::wstring name;
    std::uint8_t count = 0;
};

struct RelationshipRequest {
    int type = 0;
    int request = 0;
    int senderKey = 0;
};

struct GuildWindowState {
    std::wstring guildName;
    std::vector<int> members;  ///< indices into GuildList, in order added
    std::vector<AllianceGuild> alliances;
    std::vector<RelationshipRequest> requests;
};

[[nodiscard]] GuildWindowState& State();
void ClearState();

void ResetMembers(const std::wstring& guildName);
void AddMember(int index);
void ShowRelationshipRequest(int type, int request, int senderKey);
[[nodiscard]] int AllianceGuildCount();
void ClearAllianceGuilds();
void AddAllianceGuild(const std::array<std::uint8_t, 64>& mark, const std::wstring& name, std::uint8_t count);
/// The text for a relationship result, or none.
[[nodiscard]] std::optional<std::wstring> RelationshipResultText(int type, int request, int result, int key);

}  // namespace UI::Guild
