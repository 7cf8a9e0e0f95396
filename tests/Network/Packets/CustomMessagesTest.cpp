#include "Network/Packets/CustomMessages.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Network/PacketCipherKeys.h"
#include "Network/Support/TestCipherKeys.h"
#include "Support/LogCapture.h"

namespace {

using namespace vaar::net::packets;
using Bytes = std::vector<std::uint8_t>;

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The test table of the field scrambler.
Bytes Scrambled(Bytes field)
{
    const std::uint8_t table[3] = {0xFC, 0xCF, 0xAB};
    for (std::size_t i = 0; i < field.size(); ++i)
        field[i] ^= table[i % 3];
    return field;
}

class CustomMessagesTest : public ::testing::Test {
protected:
    void SetUp() override { vaar::net::SetPacketCipherKeys(vaar::test::ClientSideKeys()); }
    void TearDown() override { vaar::net::ClearPacketCipherKeys(); }
};

struct BuildCase {
    const char* name;
    std::function<std::optional<Frame>()> build;
    std::optional<Bytes> expected;
};

class CustomMessageBuildTest : public CustomMessagesTest, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(CustomMessageBuildTest, BuildsTheFrameOfItsLayout)
{
    EXPECT_EQ(GetParam().build(), GetParam().expected);
}

const std::uint8_t kVersion[5] = {1, 2, 3, 4, 5};
const std::uint8_t kSerial[16] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p'};
const std::string kTicket = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJK-_0123";

INSTANTIATE_TEST_SUITE_P(
    Builders, CustomMessageBuildTest,
    ::testing::Values(
        BuildCase{"BugReport", [] { return BuildBugReportPacket("  it broke \n"); },
                  Concat({{0xC2, 0x00, 0x0C, 0xEF}, Text("it broke")})},
        BuildCase{"BugReportOfWhiteSpaceOnly", [] { return BuildBugReportPacket(" \t\r\n "); }, std::nullopt},
        BuildCase{"ChatAuthenticateTicketZero", [] { return BuildChatAuthenticatePacket(0x0102, 0); },
                  Concat({{0xC1, 0x10, 0x00, 0x00, 0x02, 0x01}, Scrambled(Concat({Text("0"), Bytes(9, 0)}))})},
        BuildCase{"ChatAuthenticateLargestTicket", [] { return BuildChatAuthenticatePacket(7, 4294967295u); },
                  Concat({{0xC1, 0x10, 0x00, 0x00, 0x07, 0x00}, Scrambled(Text("4294967295"))})},
        BuildCase{"ChatMessage", [] { return BuildChatMessagePacket(0, "hi all"); },
                  Concat({{0xC1, 0x0B, 0x04, 0x00, 0x06}, Scrambled(Text("hi all"))})},
        BuildCase{"ChatMessageOf251BytesSends250",
                  [] { return std::optional<Frame>(BuildChatMessagePacket(0, std::string(251, 'x'))); },
                  Concat({{0xC1, 0xFF, 0x04, 0x00, 0xFA}, Scrambled(Bytes(250, 'x'))})},
        BuildCase{"ChatMessageCutNeverSplitsACharacter",
                  [] { return std::optional<Frame>(BuildChatMessagePacket(0, std::string(249, 'x') + "\xE2\x82\xAC")); },
                  Concat({{0xC1, 0xFE, 0x04, 0x00, 0xF9}, Scrambled(Bytes(249, 'x'))})},
        BuildCase{"DudeJoin", [] { return BuildDudeJoinRequest(DudeFaction::Ziziru); }, Bytes{0xC1, 0x05, 0xF8, 0x01, 0x02}},
        BuildCase{"DudeReward", [] { return BuildDudeRewardRequest(DudeFaction::Vovizoz); },
                  Bytes{0xC1, 0x05, 0xF8, 0x09, 0x01}},
        BuildCase{"HudLayoutSave", [] { return BuildHudLayoutSavePacket("a=1"); },
                  Bytes{0xC2, 0x00, 0x08, 0x8C, 0x00, 'a', '=', '1'}},
        BuildCase{"Login",
                  [] { return BuildLoginPacket("hero", "pw", 0x01020304, kVersion, kSerial); },
                  Concat({{0xC3, 0x3C, 0xF1, 0x01}, Scrambled(Concat({Text("hero"), Bytes(6, 0)})),
                          Scrambled(Concat({Text("pw"), Bytes(18, 0)})), {1, 2, 3, 4}, {1, 2, 3, 4, 5},
                          Bytes(kSerial, kSerial + 16), {0}})},
        BuildCase{"LoginShortVersionLeavesZeros",
                  [] {
                      return BuildLoginPacket("0123456789", std::string(20, 'p'), 0, std::span(kVersion, 2),
                                              std::span(kSerial, 0));
                  },
                  Concat({{0xC3, 0x3C, 0xF1, 0x01}, Scrambled(Text("0123456789")), Scrambled(Bytes(20, 'p')),
                          Bytes(4, 0), {1, 2, 0, 0, 0}, Bytes(17, 0)})},
        BuildCase{"LoginAccountOf11Bytes", [] { return BuildLoginPacket("elevenbytes", "", 0, kVersion, kSerial); },
                  Bytes{}},
        BuildCase{"LoginTicket", [] { return BuildLoginTicketPacket(kTicket, 0xAABBCCDD, kVersion, kSerial); },
                  Concat({{0xC3, 0x48, 0xF1, 0x04}, Text(kTicket), {0xAA, 0xBB, 0xCC, 0xDD}, {1, 2, 3, 4, 5},
                          Bytes(kSerial, kSerial + 16)})},
        BuildCase{"LoginTicketWithShortSerial",
                  [] { return BuildLoginTicketPacket(kTicket, 0, kVersion, std::span(kSerial, 15)); }, std::nullopt},
        BuildCase{"PartyFinderList", [] { return BuildPartyFinderListRequest(); }, Bytes{0xC2, 0x00, 0x05, 0x8D, 0x00}},
        BuildCase{"PartyFinderCreate", [] { return BuildPartyFinderCreateRequest("Raid", "42"); },
                  Bytes{0xC2, 0x00, 0x0D, 0x8D, 0x01, 0x04, 'R', 'a', 'i', 'd', 0x02, '4', '2'}},
        BuildCase{"PartyFinderJoinWithoutCode", [] { return BuildPartyFinderJoinRequest("Raid", ""); },
                  Bytes{0xC2, 0x00, 0x0B, 0x8D, 0x02, 0x04, 'R', 'a', 'i', 'd', 0x00}},
        BuildCase{"PartyFinderNameOf255Bytes",
                  [] { return std::optional<Frame>(BuildPartyFinderCreateRequest(std::string(255, 'n'), "")); },
                  Concat({{0xC2, 0x01, 0x06, 0x8D, 0x01, 0xFF}, Bytes(255, 'n'), {0x00}})},
        BuildCase{"PartyFinderNameOf256Bytes",
                  [] { return std::optional<Frame>(BuildPartyFinderJoinRequest(std::string(256, 'n'), "")); },
                  Bytes{}},
        BuildCase{"RegisterEmailOf64Bytes",
                  [] { return BuildRegisterAccountPacket("abc", "a b", std::string(64, 'e')); },
                  Concat({{0xC3, 0x61, 0xE4}, Text("abc"), Bytes(7, 0), Text("a b"), Bytes(17, 0), Bytes(64, 'e')})},
        BuildCase{"RegisterEmailOf65Bytes", [] { return BuildRegisterAccountPacket("abc", "abc", std::string(65, 'e')); },
                  std::nullopt},
        BuildCase{"RegisterNameOf2Bytes", [] { return BuildRegisterAccountPacket("ab", "abc", "e"); }, std::nullopt},
        BuildCase{"RegisterNameOf11Bytes", [] { return BuildRegisterAccountPacket("abcdefghijk", "abc", "e"); },
                  std::nullopt},
        BuildCase{"RegisterNameWithSpace", [] { return BuildRegisterAccountPacket("a bc", "abc", "e"); }, std::nullopt},
        BuildCase{"RegisterPasswordAbove126", [] { return BuildRegisterAccountPacket("abc", "ab\x7F", "e"); },
                  std::nullopt}),
    [](const ::testing::TestParamInfo<BuildCase>& test) { return test.param.name; });

TEST_F(CustomMessagesTest, ScramblingBuildersRefuseWithoutTheDeploymentTableAndSaySo)
{
    vaar::net::ClearPacketCipherKeys();
    const vaar::test::LogCapture log("network");
    EXPECT_TRUE(BuildChatAuthenticatePacket(1, 2).empty());
    EXPECT_TRUE(BuildChatMessagePacket(0, "hi").empty());
    EXPECT_TRUE(BuildLoginPacket("hero", "pw", 0, kVersion, kSerial).empty());
    const char* const frames[] = {"chat Authenticate", "chat ChatMessage", "LoginLongPassword"};
    for (const char* frame : frames) {
        EXPECT_EQ(log.CountExact("error", std::string(frame) +
                                              " frame not built: no packet cipher keys are configured (deployment.cfg)"),
                  1u)
            << log.Text();
    }
    EXPECT_EQ(log.Lines().size(), 3u) << log.Text();
    // Credentials that do not fit are refused before the keys are looked at.
    EXPECT_TRUE(BuildLoginPacket("elevenbytes", "pw", 0, kVersion, kSerial).empty());
    EXPECT_EQ(log.Lines().size(), 3u) << log.Text();
}

TEST_F(CustomMessagesTest, BugReportTextIsCutAtCharactersAndBytes)
{
    EXPECT_EQ(PrepareBugReportText(std::string(1001, 'a')).size(), 1000u);
    std::string threeByte;
    for (int i = 0; i < 1100; ++i)
        threeByte += "\xE2\x82\xAC";
    EXPECT_EQ(PrepareBugReportText(threeByte).size(), 3000u);
    std::string fourByte;
    for (int i = 0; i < 800; ++i)
        fourByte += "\xF0\x9F\x98\x80";
    EXPECT_EQ(PrepareBugReportText(fourByte).size(), 3000u);  // 750 characters
    EXPECT_EQ(PrepareBugReportText(std::string(999, 'a') + " " + "b"), std::string(999, 'a'));
    const std::string text = "  keep  ";
    EXPECT_EQ(PrepareBugReportText(text).data(), text.data() + 2) << "points into the caller's text";
}

TEST_F(CustomMessagesTest, CredentialsAndTickets)
{
    EXPECT_EQ(CheckLoginCredentials(std::string(10, 'a'), std::string(20, 'b')), CredentialsProblem::None);
    EXPECT_EQ(CheckLoginCredentials(std::string(11, 'a'), std::string(20, 'b')), CredentialsProblem::AccountNameTooLong);
    EXPECT_EQ(CheckLoginCredentials(std::string(10, 'a'), std::string(21, 'b')), CredentialsProblem::PasswordTooLong);
    EXPECT_EQ(CheckLoginCredentials(std::string(11, 'a'), std::string(21, 'b')), CredentialsProblem::AccountNameTooLong);
    EXPECT_EQ(CheckLoginCredentials("", ""), CredentialsProblem::None);
    EXPECT_TRUE(IsValidLoginTicket(kTicket));
    for (const char bad : {'+', '/', '=', ' ', '\xC3'}) {
        std::string ticket = kTicket;
        ticket[20] = bad;
        EXPECT_FALSE(IsValidLoginTicket(ticket)) << bad;
    }
    EXPECT_FALSE(IsValidLoginTicket(kTicket.substr(1)));
    EXPECT_FALSE(IsValidLoginTicket(kTicket + "A"));
}

}  // namespace
