#include "ServerKeys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Client/DeploymentCipherKeys.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Network/ClientPacketCipher.h"
#include "Network/SimpleModulus.h"
#include "Network/XorCipher.h"

namespace {

using namespace Tools::TestServer;

Data::Deployment::DeploymentConfig SampleDeployment()
{
    std::ifstream file(VAAR_SAMPLE_DATA_DIR "/deployment.cfg");
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<std::string> problems;
    return Data::Deployment::DeploymentConfig::Parse(text.str(), problems);
}

TEST(ServerKeysTest, InverseModulo)
{
    struct Case {
        std::uint32_t value, modulus;
        std::optional<std::uint32_t> inverse;
    };
    const Case cases[] = {{3, 7, 5u}, {1, 2, 1u}, {6, 9, std::nullopt}, {5, 0, std::nullopt}, {29021, 84116, 23605u}};
    for (const Case& c : cases) {
        EXPECT_EQ(InverseModulo(c.value, c.modulus), c.inverse) << c.value << " mod " << c.modulus;
        if (c.inverse)
            EXPECT_EQ((static_cast<std::uint64_t>(c.value) * *c.inverse) % c.modulus, 1u);
    }
}

// The sample's keys, turned around, speak with the client's own cipher both ways.
TEST(ServerKeysTest, TheSampleDeploymentTalksWithTheClientCipher)
{
    const auto deployment = SampleDeployment();
    std::vector<std::string> problems;
    const auto client = vaar::client::ReadPacketCipherKeys(deployment, problems);
    ASSERT_TRUE(client.has_value());
    const auto server = ReadServerKeys(deployment, problems);
    ASSERT_TRUE(server.has_value()) << (problems.empty() ? "" : problems.front());
    EXPECT_EQ(server->clientVersion, (std::array<std::uint8_t, 5>{'2', '0', '4', '0', '4'}));
    EXPECT_EQ(std::string(server->clientSerial.begin(), server->clientSerial.end()), "Qm7vR2xK9pLw4TzN");
    EXPECT_EQ(server->fieldKey, (std::array<std::uint8_t, 3>{0x8B, 0xE1, 0xA2}));

    vaar::net::ClientPacketCipher clientCipher(*client);
    const std::vector<std::uint8_t> request = {0xC3, 8, 0xF3, 0x10, 1, 2, 3, 4};
    const auto wire = clientCipher.EncryptOutgoing(request);
    ASSERT_TRUE(wire.has_value());
    vaar::net::SimpleModulusDecryptor serverDecryptor(server->cipher.clientDecryption, server->cipher.blockFormat);
    auto plain = serverDecryptor.Decrypt(*wire);
    ASSERT_TRUE(plain.has_value());
    vaar::net::Xor32Decrypt(*plain, server->cipher.xor32Key);
    EXPECT_EQ(*plain, request);

    vaar::net::SimpleModulusEncryptor serverEncryptor(server->cipher.clientEncryption, server->cipher.blockFormat);
    const std::vector<std::uint8_t> answer = {0xC3, 6, 0xF3, 0x03, 9, 9};
    const auto sent = serverEncryptor.Encrypt(answer);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(clientCipher.DecryptIncoming(*sent), answer);
}

TEST(ServerKeysTest, KeysWhoseProductsWrapAreRefused)
{
    vaar::net::PacketCipherKeys keys;
    keys.clientEncryption = {{84116, 118967, 120581, 106219}, {16533, 5049, 7918, 29473}, {1, 2, 3, 4}};
    keys.clientDecryption = {{110747, 118851, 125005, 99440}, {23461, 23383, 7196, 13589}, {5, 6, 7, 8}};
    EXPECT_TRUE(ServerSideCipher(keys).has_value());
    // 21993 modulo 120581 has the inverse 117412: its products wrap.
    keys.clientEncryption.multipliers[2] = 21993;
    EXPECT_FALSE(ServerSideCipher(keys).has_value());
    // A multiplier sharing a factor with its modulus has no inverse.
    keys.clientEncryption.multipliers[2] = 7918;
    keys.clientDecryption.multipliers[3] = 2;
    EXPECT_FALSE(ServerSideCipher(keys).has_value());
}

TEST(ServerKeysTest, MissingValuesAreNamed)
{
    std::vector<std::string> problems;
    const auto deployment = Data::Deployment::DeploymentConfig::Parse("network.clientVersion = 2040\n", problems);
    problems.clear();
    EXPECT_FALSE(ReadServerKeys(deployment, problems).has_value());
    const auto has = [&](const std::string& text) {
        for (const std::string& p : problems)
            if (p.find(text) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(has("network.clientVersion is not five digits"));
    EXPECT_TRUE(has("network.clientSerial"));
    EXPECT_TRUE(has("records.xorTable"));
    EXPECT_TRUE(has("network.cipher.encrypt.moduli"));
}

}  // namespace
