#pragma once
// What the local test server plays: the servers of its list, the accounts
// with their characters, where a hero enters the world and the monster that
// walks there. Read from a small JSON file (see sample-data/test-server.json):
//
//   {
//     "gameServer": { "address": "127.0.0.1" },
//     "servers":  [ { "number": 0, "load": 20 } ],
//     "highestClass": 7,
//     "accounts": [ { "name": "tester", "password": "sample1",
//                     "characters": [ { "slot": 0, "name": "Rovan",
//                                       "classCode": 0, "level": 1 } ] } ],
//     "world":   { "map": 40, "x": 130, "y": 130, "direction": 3,
//                  "heroKey": 4001 },
//     "monster": { "type": 2, "firstKey": 1200, "from": [133, 130],
//                  "to": [136, 130], "hits": 3, "damage": 25,
//                  "experience": 50 },
//     "timing":  { "pingMs": 5000, "monsterWalkMs": 2000,
//                  "removalMs": 1000, "respawnMs": 3000 }
//   }
//
// Every member but "accounts" and "servers" may be left out; the defaults
// are those above.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tools::TestServer {

struct ListedServer {
    std::uint16_t number = 0;  ///< group × 20 + channel − 1
    std::uint8_t load = 0;     ///< percent
};

struct SetupCharacter {
    std::uint8_t slot = 0;       ///< 0 to 4
    std::string name;            ///< UTF-8, at most 10 bytes
    std::uint8_t classCode = 0;  ///< the server's class numbering
    std::uint16_t level = 1;
};

struct SetupAccount {
    std::string name;
    std::string password;
    std::vector<SetupCharacter> characters;
};

struct WorldPlacement {
    std::uint8_t map = 40;
    std::uint8_t x = 130;
    std::uint8_t y = 130;
    std::uint8_t direction = 3;  ///< 1 to 8
    std::uint16_t heroKey = 4001;
};

struct MonsterPlan {
    std::uint16_t type = 2;
    std::uint16_t firstKey = 1200;  ///< each new monster takes the next key
    std::array<std::uint8_t, 2> from{133, 130};
    std::array<std::uint8_t, 2> to{136, 130};
    int hits = 3;                   ///< the hit that kills it
    std::uint32_t damage = 25;      ///< per hit
    std::uint16_t experience = 50;  ///< for the kill
};

struct Timing {
    int pingMs = 5000;
    int monsterWalkMs = 2000;
    int removalMs = 1000;  ///< from the kill to the removal
    int respawnMs = 3000;  ///< from the removal to the next monster
};

struct ServerSetup {
    std::string gameServerAddress = "127.0.0.1";
    std::vector<ListedServer> servers;
    std::uint8_t highestClass = 7;
    std::vector<SetupAccount> accounts;
    WorldPlacement world;
    MonsterPlan monster;
    Timing timing;

    [[nodiscard]] const ListedServer* FindServer(std::uint16_t number) const;
    [[nodiscard]] SetupAccount* FindAccount(std::string_view name);
};

/// Reads the setup from JSON text; no value and `error` naming the member
/// ("accounts[1].characters[0].slot: not 0 to 4") when it breaks the rules.
[[nodiscard]] std::optional<ServerSetup> ParseServerSetup(std::string_view text, std::string& error);

/// Reads the setup file; no value and `error` naming the file and the fault.
[[nodiscard]] std::optional<ServerSetup> LoadServerSetup(const std::string& path, std::string& error);

}  // namespace Tools::TestServer
