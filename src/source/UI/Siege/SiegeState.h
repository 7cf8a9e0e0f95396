#pragma once
// What the siege, guard, gatekeeper, catapult and commander windows are
// handed by the castle siege packets. Least form: those windows do not show
// it yet, so each operation keeps what it is handed in one record that the
// windows (and tests) read. Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace UI::Siege {

/// A date and time of the castle calendar.
struct SiegeDate {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

struct GuardStatus {
    int state = 0;
    std::wstring ownerGuild;
    std::wstring master;
    std::array<SiegeDate, 3> dates{};
    std::uint32_t seconds = 0;
};

/// A guild that declared for the siege.
struct Declaration {
    std::wstring guild;
    std::uint32_t signs = 0;
    bool status = false;
    int order = 0;
};

/// A guild taking part in the siege.
struct AttackingGuild {
    int side = 0;
    int state = 0;
    std::wstring guild;
    std::uint32_t score = 0;
};

struct HuntZone {
    bool open = false;
    int state = 0;
    int publicFlag = 0;
    std::uint32_t fee = 0;
    std::uint32_t first = 0;   ///< the value of the packet's bytes 16-19
    std::uint32_t second = 0;  ///< the value of the packet's bytes 12-15
};

struct CrownNotice {
    int notice = 0;
    std::wstring first;
    std::wstring second;
    std::uint32_t count = 0;
};

struct MapDot {
    int kind = 0;
    int x = 0;
    int y = 0;
};

struct CatapultShot {
    int key = -1;  ///< -1: a shot at the player
    int result = 0;
    std::array<std::uint8_t, 3> bytes{};
};

struct SiegeView {
    GuardStatus guard;
    int guardShown = 0;
    std::vector<Declaration> declarations;
    std::vector<AttackingGuild> attackingGuilds;
    HuntZone huntZone;
    int huntZonePublic = -1;
    int catapultKey = -1;
    int catapultKind = -1;
    std::vector<CatapultShot> shots;
    std::vector<CrownNotice> crownNotices;
    bool battleSkillsActive = false;
    std::array<std::uint8_t, 4> commanderMapInfo{};
    std::vector<MapDot> memberDots;
    std::vector<MapDot> npcDots;
    std::array<std::uint8_t, 2> matchTime{};
};

/// Shows the guard window (id 24) with the castle status.
void ShowGuardStatus(const GuardStatus& status);
/// Replaces the guard window's declarations (sorted by signs, most first,
/// then by order) and its siege guilds.
void ReplaceDeclarations(std::vector<Declaration> list);
void ReplaceAttackingGuilds(std::vector<AttackingGuild> list);
/// Opens the gatekeeper window (id 26); sets its entrance fee; tells it
/// whether the zone is open to the public.
void OpenHuntZone(int state, int publicFlag, std::uint32_t fee, std::uint32_t first, std::uint32_t second);
void SetHuntZoneEntranceFee(std::uint32_t fee);
void SetHuntZonePublic(int flag);
/// The catapult window (id 28) and its shots.
void OpenCatapult(int key, int kind);
void CatapultFired(int key, int result, std::uint8_t a, std::uint8_t b, std::uint8_t c);
void CatapultFiredAtPlayer(std::uint8_t a, std::uint8_t b, std::uint8_t c);
/// A crown or seal notice (0..9) with two names and a count; all cleared.
void ShowCrownNotice(int notice, const std::wstring& first, const std::wstring& second, std::uint32_t count);
void ClearCrownNotices();
void SetBattleSkillsActive(bool active);
void SetCommanderMapInfo(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);
void ReplaceMemberLocations(std::vector<MapDot> dots);
void AddNpcLocations(const std::vector<MapDot>& dots);
/// The time the siege match timer shows, as its two packet bytes.
void SetMatchTime(std::uint8_t first, std::uint8_t second);

[[nodiscard]] const SiegeView& View();
/// Everything back to rest (tests, a new session).
void ResetView();

}  // namespace UI::Siege
