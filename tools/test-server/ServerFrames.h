#pragma once
// The frames the test server sends, each built from its published layout
// (offsets count from the type byte; numbers little-endian unless a
// function says otherwise). Frames come back in plain form; the
// connection enciphers the 0xC3 and 0xC4 ones on the way out.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Tools::TestServer {

using Frame = std::vector<std::uint8_t>;

/// C1 04 00 01: the connect server's greeting.
[[nodiscard]] Frame ConnectGreeting();

struct ServerListEntry {
    std::uint16_t code = 0;
    std::uint8_t load = 0;
};
/// C2 F4 06: the count big-endian at 5, then 4 bytes per server (code, load, 0).
[[nodiscard]] Frame ServerList(std::span<const ServerListEntry> servers);

/// C1 16 F4 03: the game server's address (16-byte text) and port.
[[nodiscard]] Frame ServerAddress(std::string_view address, std::uint16_t port);

/// C1 04 F4 05: the chosen server cannot be reached.
[[nodiscard]] Frame ServerBusy();

/// C1 0C F1 00: the game server's greeting; the hero key big-endian at 5.
[[nodiscard]] Frame JoinGreeting(std::uint8_t result, std::uint16_t heroKey, const std::array<std::uint8_t, 5>& version);

/// C1 05 F1 01: the login result.
[[nodiscard]] Frame LoginResult(std::uint8_t result);

struct ListedCharacter {
    std::uint8_t slot = 0;
    std::string_view name;
    std::uint16_t level = 1;
    std::uint8_t classCode = 0;
};
/// C1 F3 00: the account's characters, 44 bytes each, with empty gear.
[[nodiscard]] Frame CharacterList(std::uint8_t highestClass, std::span<const ListedCharacter> characters);

/// C1 13 F3 01: the answer to a creation (1 created, 0 name refused,
/// 2 no free slot); the class code in the upper five bits of byte 18.
[[nodiscard]] Frame CreateCharacterResult(std::uint8_t result, const ListedCharacter& character);

/// C1 05 F3 02: the answer to a deletion.
[[nodiscard]] Frame DeleteCharacterResult(std::uint8_t result);

struct JoinValues {
    std::uint8_t x = 0, y = 0, map = 0, direction = 1;
    std::uint64_t experience = 0;      ///< big-endian on the wire
    std::uint64_t nextExperience = 0;  ///< big-endian on the wire
    std::array<std::uint16_t, 5> stats{};
    std::uint32_t life = 0, mana = 0, shield = 0, ability = 0;
    std::uint32_t money = 0;
};
/// C3 5C F3 03 (92 bytes): the hero's place and numbers.
[[nodiscard]] Frame JoinMapServer(const JoinValues& values);

/// C2 F3 10: an empty inventory.
[[nodiscard]] Frame EmptyInventory();

struct ListedSkill {
    std::uint8_t slot = 0;
    std::uint16_t skill = 0;
    std::uint8_t level = 0;
};
/// C1 F3 11: the whole skill list.
[[nodiscard]] Frame SkillList(std::span<const ListedSkill> skills);

/// C1 22 F3 30: options with every hot key empty.
[[nodiscard]] Frame DefaultOptions();

struct MonsterEntry {
    std::uint16_t key = 0;
    std::uint16_t type = 0;  ///< 0 to 1023
    std::uint8_t x = 0, y = 0, targetX = 0, targetY = 0;
    std::uint8_t direction = 0;
};
/// C1 13: one monster in view (10 bytes, no buffs).
[[nodiscard]] Frame MonsterInView(const MonsterEntry& monster);

/// C1 0A D4: a walk without path steps; the key big-endian.
[[nodiscard]] Frame Walk(std::uint16_t key, std::uint8_t fromX, std::uint8_t fromY, std::uint8_t toX, std::uint8_t toY,
                         std::uint8_t direction);

/// C1 10 11: a hit report; life fraction × 250 at 6, shield none (255).
[[nodiscard]] Frame HitReport(std::uint16_t key, std::uint8_t lifeFraction, std::uint32_t damage);

/// C1 09 16: the short kill experience, the dies-now mark set; key,
/// experience and damage big-endian.
[[nodiscard]] Frame KillExperience(std::uint16_t key, std::uint16_t experience, std::uint16_t damage);

/// C1 06 14: one key leaves the view, big-endian.
[[nodiscard]] Frame RemoveFromView(std::uint16_t key);

/// C1 03 71: the ping.
[[nodiscard]] Frame Ping();

}  // namespace Tools::TestServer
