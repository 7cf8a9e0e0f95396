#include "Network/ClientPacketCipher.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "Network/Support/TestCipherKeys.h"
#include "Network/XorCipher.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// What a server does with the client's frames: decipher, then undo the XOR pass.
struct Server {
    vaar::net::PacketCipherKeys keys = vaar::test::ServerSideKeys();
    vaar::net::SimpleModulusDecryptor decryptor{keys.clientDecryption, keys.blockFormat};
    vaar::net::SimpleModulusEncryptor encryptor{keys.clientEncryption, keys.blockFormat};

    std::optional<Bytes> Read(const Bytes& wire)
    {
        auto plain = decryptor.Decrypt(wire);
        if (plain)
            vaar::net::Xor32Decrypt(*plain, keys.xor32Key);
        return plain;
    }
};

TEST(ClientPacketCipherTest, OutgoingFramesGetTheXorPassThenTheBlockCipher)
{
    vaar::net::ClientPacketCipher cipher(vaar::test::ClientSideKeys());
    Server server;
    const std::vector<Bytes> frames = {
        {0xC1, 0x06, 0xF1, 0x01, 0x02, 0x03},
        {0xC3, 0x08, 0xF1, 0x01, 0x41, 0x42, 0x43, 0x44},
        {0xC2, 0x00, 0x05, 0x30, 0x31},
        {0xC4, 0x00, 0x06, 0x30, 0x31, 0x32},
        {0xC1, 0x03, 0x0E},
    };
    for (const Bytes& frame : frames) {
        const auto wire = cipher.EncryptOutgoing(frame);
        ASSERT_TRUE(wire);
        if (frame[0] == 0xC1 || frame[0] == 0xC2) {
            Bytes expected = frame;
            vaar::net::Xor32Encrypt(expected, vaar::test::ClientSideKeys().xor32Key);
            EXPECT_EQ(*wire, expected);
            if (frame.size() > 4) {
                EXPECT_NE(*wire, frame);
            }
        } else {
            EXPECT_EQ((wire->size() - (frame[0] == 0xC4 ? 3 : 2)) % 11, 0u);
        }
        EXPECT_EQ(server.Read(*wire), frame);
    }
}

TEST(ClientPacketCipherTest, IncomingFramesAreOnlyDeciphered)
{
    vaar::net::ClientPacketCipher cipher(vaar::test::ClientSideKeys());
    Server server;
    const Bytes plainC1 = {0xC1, 0x05, 0x10, 0x20, 0x30};
    EXPECT_EQ(cipher.DecryptIncoming(plainC1), plainC1);
    const Bytes plainC3 = {0xC3, 0x07, 0x10, 0x20, 0x30, 0x40, 0x50};
    const auto wire = server.encryptor.Encrypt(plainC3);
    ASSERT_TRUE(wire);
    EXPECT_EQ(cipher.DecryptIncoming(*wire), plainC3);
}

TEST(ClientPacketCipherTest, RefusesFramesItCannotEncipher)
{
    vaar::net::ClientPacketCipher cipher(vaar::test::ClientSideKeys());
    EXPECT_FALSE(cipher.EncryptOutgoing(Bytes{0xC3}));
    Bytes tooLong(186, 0);
    tooLong[0] = 0xC3;
    tooLong[1] = 186;
    EXPECT_FALSE(cipher.EncryptOutgoing(tooLong));
    EXPECT_EQ(cipher.EncryptOutgoing(Bytes{}), Bytes{});
}

}  // namespace
