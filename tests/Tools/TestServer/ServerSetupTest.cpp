#include "ServerSetup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using namespace Tools::TestServer;

constexpr const char* kSmall = R"({
  "servers": [ { "number": 100, "load": 5 } ],
  "accounts": [ { "name": "zud", "password": "secret",
                  "characters": [ { "slot": 4, "name": "Vaaru", "classCode": 8, "level": 3 } ] } ],
  "world": { "map": 2, "x": 10, "y": 11, "direction": 8, "heroKey": 77 },
  "timing": { "pingMs": 100 }
})";

TEST(ServerSetupTest, ReadsTheFileAndKeepsTheDefaults)
{
    std::string error;
    auto setup = ParseServerSetup(kSmall, error);
    ASSERT_TRUE(setup.has_value()) << error;
    ASSERT_NE(setup->FindServer(100), nullptr);
    EXPECT_EQ(setup->FindServer(100)->load, 5);
    EXPECT_EQ(setup->FindServer(0), nullptr);
    SetupAccount* account = setup->FindAccount("zud");
    ASSERT_NE(account, nullptr);
    ASSERT_EQ(account->characters.size(), 1u);
    EXPECT_EQ(account->characters[0].slot, 4);
    EXPECT_EQ(account->characters[0].classCode, 8);
    EXPECT_EQ(setup->world.heroKey, 77);
    EXPECT_EQ(setup->world.direction, 8);
    EXPECT_EQ(setup->timing.pingMs, 100);
    EXPECT_EQ(setup->timing.monsterWalkMs, 2000);
    EXPECT_EQ(setup->monster.hits, 3);
    EXPECT_EQ(setup->gameServerAddress, "127.0.0.1");
}

TEST(ServerSetupTest, RefusesBrokenMembersByTheirPath)
{
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"not_json", "{", "not a JSON object"},
        {"no_servers", R"({"accounts": []})", "servers: not a list"},
        {"no_accounts", R"({"servers": []})", "accounts: not a list"},
        {"server_number", R"({"servers": [{"number": 70000}], "accounts": []})",
         "servers[0].number: not a whole number from 0 to 65535"},
        {"long_password", R"({"servers": [], "accounts": [{"name": "a", "password": "123456789012345678901"}]})",
         "accounts[0].password: not a text of 1 to 20 bytes"},
        {"slot", R"({"servers": [], "accounts": [{"name": "a", "password": "b",
                    "characters": [{"slot": 5, "name": "c"}]}]})",
         "accounts[0].characters[0].slot: not a whole number from 0 to 4"},
        {"twice", R"({"servers": [], "accounts": [{"name": "a", "password": "b",
                    "characters": [{"slot": 1, "name": "c"}, {"slot": 1, "name": "d"}]}]})",
         "accounts[0].characters[1].slot: the slot or name is used twice"},
        {"direction", R"({"servers": [], "accounts": [], "world": {"direction": 0}})",
         "world.direction: not a whole number from 1 to 8"},
        {"tile", R"({"servers": [], "accounts": [], "monster": {"to": [1]}})", "monster.to: not a tile [x, y] of 0 to 255"},
        {"timing", R"({"servers": [], "accounts": [], "timing": {"pingMs": 0}})",
         "timing.pingMs: not a whole number from 1 to 3600000"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseServerSetup(c.text, error).has_value()) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST(ServerSetupTest, TheBundledSetupIsUsable)
{
    std::string error;
    const auto setup = LoadServerSetup(VAAR_SAMPLE_DATA_DIR "/test-server.json", error);
    ASSERT_TRUE(setup.has_value()) << error;
    EXPECT_FALSE(setup->servers.empty());
    EXPECT_FALSE(setup->accounts.empty());
    EXPECT_FALSE(LoadServerSetup(VAAR_SAMPLE_DATA_DIR "/no-such-file.json", error).has_value());
    EXPECT_NE(error.find("no-such-file.json: cannot be opened"), std::string::npos);
}

}  // namespace
