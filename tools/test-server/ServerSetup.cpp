#include "ServerSetup.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace Tools::TestServer {
namespace {

using Json = nlohmann::json;

// Reads one whole number member into `out` when present; false (with the
// member's path in `error`) when it is no whole number within [low, high].
template <typename T>
bool ReadNumber(const Json& object, const char* key, const std::string& path, long long low, long long high, T& out,
                std::string& error, bool required = false)
{
    const auto it = object.find(key);
    if (it == object.end()) {
        if (required)
            error = path + key + ": missing";
        return !required;
    }
    if (!it->is_number_integer() || it->get<long long>() < low || it->get<long long>() > high) {
        error = path + key + ": not a whole number from " + std::to_string(low) + " to " + std::to_string(high);
        return false;
    }
    out = static_cast<T>(it->get<long long>());
    return true;
}

bool ReadText(const Json& object, const char* key, const std::string& path, std::size_t maxBytes, std::string& out,
              std::string& error)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string() || it->get<std::string>().empty() ||
        it->get<std::string>().size() > maxBytes) {
        error = path + key + ": not a text of 1 to " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool ReadTile(const Json& object, const char* key, const std::string& path, std::array<std::uint8_t, 2>& out,
              std::string& error)
{
    const auto it = object.find(key);
    if (it == object.end())
        return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number_integer() || !(*it)[1].is_number_integer() ||
        (*it)[0].get<int>() < 0 || (*it)[0].get<int>() > 255 || (*it)[1].get<int>() < 0 ||
        (*it)[1].get<int>() > 255) {
        error = path + key + ": not a tile [x, y] of 0 to 255";
        return false;
    }
    out = {static_cast<std::uint8_t>((*it)[0].get<int>()), static_cast<std::uint8_t>((*it)[1].get<int>())};
    return true;
}

bool ReadCharacters(const Json& list, const std::string& path, std::vector<SetupCharacter>& out, std::string& error)
{
    if (!list.is_array()) {
        error = path + ": not a list";
        return false;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = path + "[" + std::to_string(i) + "].";
        if (!list[i].is_object()) {
            error = at.substr(0, at.size() - 1) + ": not an object";
            return false;
        }
        SetupCharacter c;
        if (!ReadNumber(list[i], "slot", at, 0, 4, c.slot, error, true) ||
            !ReadText(list[i], "name", at, 10, c.name, error) ||
            !ReadNumber(list[i], "classCode", at, 0, 31, c.classCode, error) ||
            !ReadNumber(list[i], "level", at, 1, 65535, c.level, error))
            return false;
        for (const SetupCharacter& other : out) {
            if (other.slot == c.slot || other.name == c.name) {
                error = at + "slot: the slot or name is used twice";
                return false;
            }
        }
        out.push_back(std::move(c));
    }
    return true;
}

}  // namespace

const ListedServer* ServerSetup::FindServer(std::uint16_t number) const
{
    for (const ListedServer& server : servers)
        if (server.number == number)
            return &server;
    return nullptr;
}

SetupAccount* ServerSetup::FindAccount(std::string_view name)
{
    for (SetupAccount& account : accounts)
        if (account.name == name)
            return &account;
    return nullptr;
}

std::optional<ServerSetup> ParseServerSetup(std::string_view text, std::string& error)
{
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    ServerSetup setup;
    if (const auto game = root.find("gameServer"); game != root.end()) {
        if (!game->is_object() || !ReadText(*game, "address", "gameServer.", 15, setup.gameServerAddress, error)) {
            if (error.empty())
                error = "gameServer: not an object";
            return std::nullopt;
        }
    }
    if (!ReadNumber(root, "highestClass", "", 0, 255, setup.highestClass, error))
        return std::nullopt;

    const auto servers = root.find("servers");
    if (servers == root.end() || !servers->is_array()) {
        error = "servers: not a list";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < servers->size(); ++i) {
        const std::string at = "servers[" + std::to_string(i) + "].";
        ListedServer server;
        if (!(*servers)[i].is_object() || !ReadNumber((*servers)[i], "number", at, 0, 65535, server.number, error, true) ||
            !ReadNumber((*servers)[i], "load", at, 0, 255, server.load, error)) {
            if (error.empty())
                error = at.substr(0, at.size() - 1) + ": not an object";
            return std::nullopt;
        }
        setup.servers.push_back(server);
    }

    const auto accounts = root.find("accounts");
    if (accounts == root.end() || !accounts->is_array()) {
        error = "accounts: not a list";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < accounts->size(); ++i) {
        const std::string at = "accounts[" + std::to_string(i) + "].";
        const Json& entry = (*accounts)[i];
        SetupAccount account;
        if (!entry.is_object()) {
            error = at.substr(0, at.size() - 1) + ": not an object";
            return std::nullopt;
        }
        if (!ReadText(entry, "name", at, 10, account.name, error) ||
            !ReadText(entry, "password", at, 20, account.password, error))
            return std::nullopt;
        if (const auto characters = entry.find("characters"); characters != entry.end())
            if (!ReadCharacters(*characters, at + "characters", account.characters, error))
                return std::nullopt;
        setup.accounts.push_back(std::move(account));
    }

    if (const auto world = root.find("world"); world != root.end()) {
        WorldPlacement& w = setup.world;
        if (!world->is_object() || !ReadNumber(*world, "map", "world.", 0, 255, w.map, error) ||
            !ReadNumber(*world, "x", "world.", 0, 255, w.x, error) ||
            !ReadNumber(*world, "y", "world.", 0, 255, w.y, error) ||
            !ReadNumber(*world, "direction", "world.", 1, 8, w.direction, error) ||
            !ReadNumber(*world, "heroKey", "world.", 1, 0x7FFF, w.heroKey, error)) {
            if (error.empty())
                error = "world: not an object";
            return std::nullopt;
        }
    }
    if (const auto monster = root.find("monster"); monster != root.end()) {
        MonsterPlan& m = setup.monster;
        if (!monster->is_object() || !ReadNumber(*monster, "type", "monster.", 0, 1023, m.type, error) ||
            !ReadNumber(*monster, "firstKey", "monster.", 1, 0x3FFF, m.firstKey, error) ||
            !ReadTile(*monster, "from", "monster.", m.from, error) || !ReadTile(*monster, "to", "monster.", m.to, error) ||
            !ReadNumber(*monster, "hits", "monster.", 1, 1000, m.hits, error) ||
            !ReadNumber(*monster, "damage", "monster.", 0, 0x7FFFFFFF, m.damage, error) ||
            !ReadNumber(*monster, "experience", "monster.", 0, 65535, m.experience, error)) {
            if (error.empty())
                error = "monster: not an object";
            return std::nullopt;
        }
    }
    if (const auto timing = root.find("timing"); timing != root.end()) {
        Timing& t = setup.timing;
        constexpr long long kHour = 3600000;
        if (!timing->is_object() || !ReadNumber(*timing, "pingMs", "timing.", 1, kHour, t.pingMs, error) ||
            !ReadNumber(*timing, "monsterWalkMs", "timing.", 1, kHour, t.monsterWalkMs, error) ||
            !ReadNumber(*timing, "removalMs", "timing.", 0, kHour, t.removalMs, error) ||
            !ReadNumber(*timing, "respawnMs", "timing.", 0, kHour, t.respawnMs, error)) {
            if (error.empty())
                error = "timing: not an object";
            return std::nullopt;
        }
    }
    return setup;
}

std::optional<ServerSetup> LoadServerSetup(const std::string& path, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    auto setup = ParseServerSetup(text.str(), error);
    if (!setup)
        error = path + ": " + error;
    return setup;
}

}  // namespace Tools::TestServer
