// The test server over real sockets, driven with raw frames: the connect
// server's answers, the login results, the world, and frames that break
// their layouts (each a transcript error; the server goes on).

#include "TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>

#include "Client/DeploymentCipherKeys.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Network/ClientPacketCipher.h"
#include "Network/XorCipher.h"
#include "RawClient.h"

namespace {

using namespace Tools::TestServer;
using Bytes = std::vector<std::uint8_t>;
using vaar::test::RawClient;

Data::Deployment::DeploymentConfig SampleDeployment()
{
    std::ifstream file(VAAR_SAMPLE_DATA_DIR "/deployment.cfg");
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<std::string> problems;
    return Data::Deployment::DeploymentConfig::Parse(text.str(), problems);
}

constexpr const char* kSetup = R"({
  "servers": [ { "number": 0, "load": 20 }, { "number": 100, "load": 5 } ],
  "accounts": [ { "name": "zud", "password": "secret",
                  "characters": [ { "slot": 0, "name": "Rovan", "classCode": 0, "level": 1 } ] } ],
  "world": { "map": 3, "x": 130, "y": 131, "direction": 3, "heroKey": 4001 },
  "monster": { "type": 2, "firstKey": 1200, "from": [133, 130], "to": [136, 130], "hits": 3, "damage": 25,
               "experience": 50 },
  "timing": { "pingMs": 3600000, "monsterWalkMs": 3600000, "removalMs": 0, "respawnMs": 0 }
})";

class TestServerTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::vector<std::string> problems;
        const auto deployment = SampleDeployment();
        m_clientKeys = *vaar::client::ReadPacketCipherKeys(deployment, problems);
        auto keys = ReadServerKeys(deployment, problems);
        ASSERT_TRUE(keys.has_value());
        std::string error;
        auto setup = ParseServerSetup(kSetup, error);
        ASSERT_TRUE(setup.has_value()) << error;
        m_server = TestServer::Start(std::move(*setup), *keys, error);
        ASSERT_NE(m_server, nullptr) << error;
    }

    // Turns the server until `done` answers true, at most five seconds.
    bool Until(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline)
            m_server->Poll(10);
        return done();
    }

    [[nodiscard]] bool Noted(const std::string& text) const
    {
        for (const TranscriptEntry& entry : m_server->GetTranscript().Entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    [[nodiscard]] std::size_t Errors() const { return m_server->GetTranscript().Count(EntryKind::LayoutError); }

    // A game connection with its client-side cipher, past the greeting.
    struct GameClient {
        std::unique_ptr<RawClient> socket;
        vaar::net::ClientPacketCipher cipher;
    };
    GameClient ConnectGame()
    {
        GameClient game{std::make_unique<RawClient>(*m_server, m_server->GamePort()),
                        vaar::net::ClientPacketCipher(m_clientKeys)};
        const auto greeting = game.socket->ReadFrame();
        EXPECT_EQ(greeting, (Bytes{0xC1, 0x0C, 0xF1, 0x00, 0x01, 0x0F, 0xA1, '2', '0', '4', '0', '4'}));
        return game;
    }

    static bool Send(GameClient& game, const Bytes& frame)
    {
        const auto wire = game.cipher.EncryptOutgoing(frame);
        return wire && game.socket->Send(*wire);
    }

    static std::optional<Bytes> Read(GameClient& game)
    {
        auto frame = game.socket->ReadFrame();
        if (frame && ((*frame)[0] == 0xC3 || (*frame)[0] == 0xC4))
            return game.cipher.DecryptIncoming(*frame);
        return frame;
    }

    Bytes Login(const std::string& account, const std::string& password, bool scramble = true,
                const std::string& version = "20404") const
    {
        Bytes frame(60, 0);
        frame[0] = 0xC3;
        frame[1] = 60;
        frame[2] = 0xF1;
        frame[3] = 0x01;
        std::copy(account.begin(), account.end(), frame.begin() + 4);
        std::copy(password.begin(), password.end(), frame.begin() + 14);
        if (scramble) {
            vaar::net::Xor3Encrypt(std::span(frame).subspan(4, 10), m_clientKeys.xor3Keys);
            vaar::net::Xor3Encrypt(std::span(frame).subspan(14, 20), m_clientKeys.xor3Keys);
        }
        std::copy(version.begin(), version.end(), frame.begin() + 38);
        const std::string serial = "Qm7vR2xK9pLw4TzN";
        std::copy(serial.begin(), serial.end(), frame.begin() + 43);
        return frame;
    }

    static Bytes Select(const std::string& name)
    {
        Bytes frame = {0xC1, 14, 0xF3, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        std::copy(name.begin(), name.end(), frame.begin() + 4);
        return frame;
    }

    vaar::net::PacketCipherKeys m_clientKeys;
    std::unique_ptr<TestServer> m_server;
};

TEST_F(TestServerTest, PortsFollowTheirRanges)
{
    EXPECT_GE(m_server->ConnectPort(), kFirstConnectPort);
    EXPECT_LE(m_server->ConnectPort(), kLastConnectPort);
    EXPECT_TRUE(m_server->GamePort() < kFirstConnectPort || m_server->GamePort() > kLastConnectPort);
    // A second server takes the next free connect port.
    std::vector<std::string> problems;
    std::string error;
    auto second = TestServer::Start(*ParseServerSetup(kSetup, error), *ReadServerKeys(SampleDeployment(), problems), error);
    ASSERT_NE(second, nullptr) << error;
    EXPECT_NE(second->ConnectPort(), m_server->ConnectPort());
}

TEST_F(TestServerTest, ConnectServerGreetsListsAndNamesTheGameServer)
{
    RawClient client(*m_server, m_server->ConnectPort());
    ASSERT_TRUE(client.IsConnected());
    EXPECT_EQ(client.ReadFrame(), (Bytes{0xC1, 0x04, 0x00, 0x01}));
    ASSERT_TRUE(client.Send(Bytes{0xC1, 0x04, 0xF4, 0x06}));
    EXPECT_EQ(client.ReadFrame(), (Bytes{0xC2, 0x00, 0x0F, 0xF4, 0x06, 0x00, 0x02, 0, 0, 20, 0, 100, 0, 5, 0}));

    ASSERT_TRUE(client.Send(Bytes{0xC1, 0x06, 0xF4, 0x03, 100, 0}));
    const auto address = client.ReadFrame();
    ASSERT_TRUE(address.has_value());
    ASSERT_EQ(address->size(), 22u);
    EXPECT_EQ(std::string(address->begin() + 4, address->begin() + 13), "127.0.0.1");
    EXPECT_EQ((*address)[20] | ((*address)[21] << 8), m_server->GamePort());

    // An unlisted number: the busy answer.
    ASSERT_TRUE(client.Send(Bytes{0xC1, 0x06, 0xF4, 0x03, 7, 0}));
    EXPECT_EQ(client.ReadFrame(), (Bytes{0xC1, 0x04, 0xF4, 0x05}));
    EXPECT_TRUE(m_server->GetTranscript().HasRequest("F4 03 server address number=7"));
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(TestServerTest, LoginResults)
{
    struct Case {
        const char* name;
        std::string account, password, version;
        std::uint8_t result;
    };
    const Case cases[] = {{"accepted", "zud", "secret", "20404", 1},
                          {"wrong_password", "zud", "Secret", "20404", 0},
                          {"unknown_account", "nobody", "secret", "20404", 2},
                          {"old_version", "zud", "secret", "20403", 6}};
    for (const Case& c : cases) {
        GameClient game = ConnectGame();
        ASSERT_TRUE(Send(game, Login(c.account, c.password, true, c.version))) << c.name;
        EXPECT_EQ(Read(game), (Bytes{0xC1, 0x05, 0xF1, 0x01, c.result})) << c.name;
    }
    EXPECT_EQ(Errors(), 0u);
    for (const TranscriptEntry& entry : m_server->GetTranscript().Entries())
        EXPECT_EQ(entry.text.find("secret"), std::string::npos) << entry.text;
}

TEST_F(TestServerTest, BrokenLayoutsAreTranscriptErrorsAndTheServerGoesOn)
{
    struct Case {
        const char* name;
        Bytes frame;
        const char* error;
    };
    Bytes walk = {0xC1, 0x07, 0xD4, 130, 131, 0x05, 0x33};
    const Case cases[] = {
        {"wrong_length", {0xC1, 0x04, 0x71, 0x00}, "71 ping answer: 4 bytes, the layout has 3"},
        {"missing_scramble", Login("zud", "secret", false),
         "F1 01 login: account field reads as plain text (missing scramble)"},
        {"bad_count", walk, "D4 walk: 5 steps need 3 path bytes, the frame has 1"},
    };
    GameClient game = ConnectGame();
    for (const Case& c : cases) {
        const std::size_t before = Errors();
        ASSERT_TRUE(Send(game, c.frame)) << c.name;
        // A good login on the same connection is still answered.
        ASSERT_TRUE(Send(game, Login("zud", "secret"))) << c.name;
        EXPECT_EQ(Read(game), (Bytes{0xC1, 0x05, 0xF1, 0x01, 1})) << c.name;
        ASSERT_EQ(Errors(), before + 1) << c.name;
        bool found = false;
        for (const TranscriptEntry& entry : m_server->GetTranscript().Entries())
            found = found || (entry.kind == EntryKind::LayoutError && entry.text.find(c.error) != std::string::npos);
        EXPECT_TRUE(found) << c.name;
    }

    // An enciphered frame that does not decipher (whole blocks of noise).
    const std::size_t beforeNoise = Errors();
    Bytes noise = {0xC3, 13};
    for (int i = 0; i < 11; ++i)
        noise.push_back(static_cast<std::uint8_t>(0x5A + 31 * i));
    ASSERT_TRUE(game.socket->Send(noise));
    ASSERT_TRUE(Until([&] { return Errors() == beforeNoise + 1; }));
    EXPECT_TRUE(Noted("a C3 frame of 13 bytes does not decipher"));
    ASSERT_TRUE(Send(game, Bytes{0xC1, 5, 0xF3, 0x00, 0}));
    const auto list = Read(game);  // the character list still comes
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ((*list)[3], 0x00);

    // A stream that cannot be framed ends its connection; others are still served.
    RawClient broken(*m_server, m_server->ConnectPort());
    EXPECT_EQ(broken.ReadFrame(), (Bytes{0xC1, 0x04, 0x00, 0x01}));
    const std::size_t before = Errors();
    ASSERT_TRUE(broken.Send(Bytes{0x00, 0x01, 0x02}));
    EXPECT_TRUE(broken.WaitForClose());
    EXPECT_EQ(Errors(), before + 1);
    RawClient next(*m_server, m_server->ConnectPort());
    EXPECT_EQ(next.ReadFrame(), (Bytes{0xC1, 0x04, 0x00, 0x01}));
}

TEST_F(TestServerTest, CreationAndDeletionChangeTheAccountsList)
{
    const auto create = [](const std::string& name, std::uint8_t classNumber) {
        Bytes frame = {0xC1, 15, 0xF3, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(classNumber << 2)};
        std::copy(name.begin(), name.end(), frame.begin() + 4);
        return frame;
    };
    const auto remove = [](const std::string& name, const std::string& confirmation) {
        Bytes frame(34, 0);
        frame[0] = 0xC1;
        frame[1] = 34;
        frame[2] = 0xF3;
        frame[3] = 0x02;
        std::copy(name.begin(), name.end(), frame.begin() + 4);
        std::copy(confirmation.begin(), confirmation.end(), frame.begin() + 14);
        return frame;
    };
    const Bytes listRequest = {0xC1, 5, 0xF3, 0x00, 0};
    GameClient game = ConnectGame();

    // Nothing before the login.
    ASSERT_TRUE(Send(game, create("Vaaru", 4)));
    ASSERT_TRUE(Until([&] { return Noted("creation before a login: ignored"); }));
    ASSERT_TRUE(Send(game, Login("zud", "secret")));
    ASSERT_TRUE(Read(game).has_value());

    struct Step {
        const char* name;
        Bytes request;
        std::uint8_t result;
    };
    const Step steps[] = {{"taken_name", create("Rovan", 4), 0},
                          {"created", create("Vaaru", 4), 1},
                          {"wrong_confirmation", remove("Rovan", "nope"), 2},
                          {"not_the_accounts", remove("Nobody", "secret"), 2},
                          {"deleted", remove("Rovan", "secret"), 1}};
    for (const Step& step : steps) {
        ASSERT_TRUE(Send(game, step.request)) << step.name;
        const auto answer = Read(game);
        ASSERT_TRUE(answer.has_value()) << step.name;
        EXPECT_EQ((*answer)[3], step.request[3]) << step.name;
        EXPECT_EQ((*answer)[4], step.result) << step.name;
    }
    // The created character took slot 1, the first free one, with its class.
    ASSERT_TRUE(Send(game, listRequest));
    const auto list = Read(game);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 8u + 44);
    EXPECT_EQ((*list)[8], 1);
    EXPECT_EQ(std::string(list->begin() + 9, list->begin() + 14), "Vaaru");
    EXPECT_EQ((*list)[8 + 15], 4);

    // Four more fill the account; the sixth finds no slot.
    for (const char* name : {"Ab", "Cd", "Ef", "Gh"}) {
        ASSERT_TRUE(Send(game, create(name, 0)));
        ASSERT_TRUE(Read(game).has_value());
    }
    ASSERT_TRUE(Send(game, create("Ij", 0)));
    const auto full = Read(game);
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ((*full)[4], 2);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(TestServerTest, SelectingAnUnknownNameClosesTheConnection)
{
    GameClient game = ConnectGame();
    ASSERT_TRUE(Send(game, Login("zud", "secret")));
    ASSERT_TRUE(Read(game).has_value());
    ASSERT_TRUE(Send(game, Select("Nobody")));
    EXPECT_TRUE(game.socket->WaitForClose());
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(TestServerTest, TheWorldAnswersWalksAndHitsUntilTheKill)
{
    GameClient game = ConnectGame();
    ASSERT_TRUE(Send(game, Login("zud", "secret")));
    ASSERT_TRUE(Read(game).has_value());
    ASSERT_TRUE(Send(game, Select("Rovan")));
    const auto join = Read(game);  // sent as C3
    ASSERT_TRUE(join.has_value());
    ASSERT_EQ(join->size(), 92u);
    EXPECT_EQ((Bytes{join->begin(), join->begin() + 8}), (Bytes{0xC3, 92, 0xF3, 0x03, 130, 131, 3, 3}));
    EXPECT_EQ(Read(game), (Bytes{0xC2, 0x00, 0x06, 0xF3, 0x10, 0x00}));
    EXPECT_EQ(Read(game), (Bytes{0xC1, 0x06, 0xF3, 0x11, 0x00, 0x00}));
    const auto options = Read(game);
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ((*options)[3], 0x30);
    const auto monster = Read(game);
    ASSERT_TRUE(monster.has_value());
    EXPECT_EQ((*monster)[2], 0x13);
    EXPECT_EQ((*monster)[5] << 8 | (*monster)[6], 1200);

    // A walk of two steps to the right comes back for the hero's key.
    ASSERT_TRUE(Send(game, Bytes{0xC1, 0x07, 0xD4, 130, 131, 0x32, 0x33}));
    EXPECT_EQ(Read(game), (Bytes{0xC1, 0x0A, 0xD4, 0x0F, 0xA1, 130, 131, 132, 131, 0x30}));

    const Bytes hit = {0xC1, 0x07, 0x11, 0x04, 0xB0, 120, 3};
    for (const std::uint8_t life : {166, 83}) {
        ASSERT_TRUE(Send(game, hit));
        const auto report = Read(game);
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ((*report)[2], 0x11);
        EXPECT_EQ((*report)[6], life);
    }
    ASSERT_TRUE(Send(game, hit));
    const auto last = Read(game);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ((*last)[6], 0);
    EXPECT_EQ(Read(game), (Bytes{0xC1, 0x09, 0x16, 0x84, 0xB0, 0x00, 50, 0x00, 25}));
    EXPECT_EQ(Read(game), (Bytes{0xC1, 0x06, 0x14, 0x01, 0x04, 0xB0}));
    const auto next = Read(game);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ((*next)[5] << 8 | (*next)[6], 1201);

    // A hit on the dead monster answers nothing; the transcript says so.
    ASSERT_TRUE(Send(game, hit));
    EXPECT_TRUE(Until([&] { return Noted("hit on key 1200: nothing to hit there"); }));
    EXPECT_EQ(Errors(), 0u);
}

}  // namespace
