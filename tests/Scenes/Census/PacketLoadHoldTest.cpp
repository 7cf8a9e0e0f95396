// The packet load hold: holding, retrying, releasing and giving up, sessions,
// and the cash shop need finders.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scenes/Census/PacketLoadHold.h"

namespace {

using vaar::scenes::PacketLoadAttempt;
using vaar::scenes::PacketLoadHold;
using vaar::scenes::PacketNeed;
using vaar::scenes::PacketNeedFinder;
using Bytes = std::vector<std::uint8_t>;

// An attempt whose answers the test sets through a shared record.
struct Script {
    int progress = 0;
    bool missingRequired = false;
    unsigned failedOptional = 0;
    int started = 0;
    int forgotten = 0;
};

class ScriptedAttempt : public PacketLoadAttempt {
public:
    explicit ScriptedAttempt(Script& script) : m_script(script) {}
    int Progress() override { return m_script.progress; }
    bool MissingRequired() const override { return m_script.missingRequired; }
    unsigned FailedOptional() const override { return m_script.failedOptional; }
    void ForgetFailures() override { ++m_script.forgotten; }

private:
    Script& m_script;
};

class PacketLoadHoldTest : public testing::Test {
protected:
    PacketLoadHold MakeHold(bool withAttempts = true)
    {
        return PacketLoadHold(
            [this, withAttempts](std::span<const std::uint8_t> bytes) -> std::optional<PacketNeed> {
                ++m_finderCalls;
                if (bytes.empty() || bytes[0] != 0xAA)
                    return std::nullopt;
                PacketNeed need;
                need.name = "test need";
                if (withAttempts)
                    need.start = [this] {
                        ++m_script.started;
                        return std::make_unique<ScriptedAttempt>(m_script);
                    };
                else
                    need.start = [] { return std::unique_ptr<PacketLoadAttempt>(); };
                return need;
            },
            [this](const std::string& reason) { m_gaveUp.push_back(reason); },
            [this](const std::string& line) { m_said.push_back(line); });
    }

    const Bytes m_needing{0xAA, 1, 2};
    const Bytes m_plain{0xC1, 3, 0};
    const int m_first = 0;
    const int m_second = 0;
    Script m_script;
    int m_finderCalls = 0;
    std::vector<std::string> m_gaveUp;
    std::vector<std::string> m_said;
};

TEST_F(PacketLoadHoldTest, LetsPacketsWithoutANeedThrough)
{
    PacketLoadHold hold = MakeHold();
    EXPECT_EQ(hold.Ask(&m_first, m_plain, 0), 0);
    EXPECT_FALSE(hold.held.has_value());
}

TEST_F(PacketLoadHoldTest, HoldsUntilTheFilesAreInThenReleases)
{
    PacketLoadHold hold = MakeHold();
    EXPECT_EQ(hold.Ask(&m_first, m_needing, 3), 1);
    EXPECT_EQ(m_script.started, 1);
    EXPECT_EQ(hold.Ask(&m_first, m_needing, 3), 1) << "still running";
    EXPECT_EQ(m_finderCalls, 1) << "the same packet is not looked at again";
    m_script.progress = 1;
    m_script.failedOptional = 2;
    EXPECT_EQ(hold.Ask(&m_first, m_needing, 3), 0);
    EXPECT_FALSE(hold.held.has_value());
    ASSERT_EQ(m_said.size(), 1u);
    EXPECT_EQ(m_said[0], "test need -- releasing the queue: its files are in; 2 optional files did not arrive and are "
                         "gone without");
}

TEST_F(PacketLoadHoldTest, RetriesAFailedFetchAfterAWait)
{
    PacketLoadHold hold = MakeHold();
    EXPECT_EQ(hold.Ask(&m_first, m_needing, 0), 1);
    m_script.progress = 1;
    m_script.missingRequired = true;
    int asks = 1;
    while (m_script.started < 2 && asks < 100) {
        EXPECT_EQ(hold.Ask(&m_first, m_needing, 0), 1);
        ++asks;
    }
    EXPECT_EQ(m_script.started, 2);
    EXPECT_EQ(m_script.forgotten, 1);
    EXPECT_GT(asks, 30) << "a failed attempt waits before the next";
    ASSERT_FALSE(m_said.empty());
    EXPECT_EQ(m_said.back(), "test need -- its files did not all arrive; attempt 2 of 4");
}

TEST_F(PacketLoadHoldTest, WithoutAttemptsTheFifthAskGivesUp)
{
    PacketLoadHold hold = MakeHold(false);
    for (int ask = 0; ask < 4; ++ask)
        EXPECT_EQ(hold.Ask(&m_first, m_needing, 0), 1) << "ask " << ask;
    EXPECT_EQ(hold.Ask(&m_first, m_needing, 0), 2);
    ASSERT_EQ(m_gaveUp.size(), 1u);
    EXPECT_EQ(m_gaveUp[0], "test need: its files did not arrive after 4 attempts");
    EXPECT_EQ(hold.Ask(&m_second, m_plain, 0), 2) << "every packet is refused after a give-up";
}

TEST_F(PacketLoadHoldTest, GivesUpWhenTooManyPacketsWait)
{
    PacketLoadHold hold = MakeHold();
    EXPECT_EQ(hold.Ask(&m_first, m_needing, 4096), 1);
    EXPECT_EQ(hold.Ask(&m_first, m_needing, 4097), 2);
    ASSERT_EQ(m_gaveUp.size(), 1u);
    EXPECT_EQ(m_gaveUp[0], "test need: 4097 packets waiting behind it");
}

TEST_F(PacketLoadHoldTest, ANewSessionEndsAGiveUp)
{
    PacketLoadHold hold = MakeHold();
    hold.BeginSession(7);
    EXPECT_EQ(hold.GiveUp("reason"), 2);
    hold.BeginSession(7);
    EXPECT_EQ(hold.Ask(&m_first, m_plain, 0), 2);
    hold.BeginSession(8);
    EXPECT_EQ(hold.Ask(&m_first, m_plain, 0), 0);
}

TEST_F(PacketLoadHoldTest, AnotherPacketDropsTheHeldOne)
{
    PacketLoadHold hold = MakeHold();
    EXPECT_EQ(hold.Ask(&m_first, m_needing, 0), 1);
    EXPECT_EQ(hold.Ask(&m_second, m_plain, 0), 0);
    EXPECT_FALSE(hold.held.has_value());
    EXPECT_TRUE(m_said.empty()) << "dropping says nothing";
}

TEST(FirstNeedTest, TheFirstAnsweringFinderWins)
{
    const Bytes bytes{1, 2, 3};
    EXPECT_FALSE(vaar::scenes::FirstNeed({}, bytes).has_value());
    const PacketNeedFinder none = [](std::span<const std::uint8_t>) { return std::optional<PacketNeed>(); };
    const PacketNeedFinder named = [](const char* name) {
        return [name](std::span<const std::uint8_t>) { return std::optional<PacketNeed>(PacketNeed{name, {}}); };
    }("first"),
                           later = [](std::span<const std::uint8_t>) {
                               return std::optional<PacketNeed>(PacketNeed{"later", {}});
                           };
    const std::vector<PacketNeedFinder> onlyNone{none};
    EXPECT_FALSE(vaar::scenes::FirstNeed(onlyNone, bytes).has_value());
    const std::vector<PacketNeedFinder> finders{none, named, later};
    const std::optional<PacketNeed> need = vaar::scenes::FirstNeed(finders, bytes);
    ASSERT_TRUE(need.has_value());
    EXPECT_EQ(need->name, "first");
}

TEST(CashShopNeedTest, NamesTheVersionOfALongEnoughPacket)
{
    const Bytes nine{0xC1, 0x09, 0xD2, 0x0C, 0x00, 0x02, 0xE8, 0x07, 0x01};
    EXPECT_FALSE(vaar::scenes::CashShopScriptFilesNeededBy(nine).has_value());
    const Bytes ten{0xC1, 0x0A, 0xD2, 0x0C, 0x00, 0x02, 0xE8, 0x07, 0x01, 0x00};
    const std::optional<PacketNeed> script = vaar::scenes::CashShopScriptFilesNeededBy(ten);
    ASSERT_TRUE(script.has_value());
    EXPECT_EQ(script->name, "cash shop script 512.2024.001");
    ASSERT_TRUE(script->start);
    EXPECT_EQ(script->start(), nullptr) << "no fetch starts in this client";
    EXPECT_FALSE(vaar::scenes::CashShopBannerFilesNeededBy(ten).has_value());

    Bytes banner = ten;
    banner[3] = 0x15;
    const std::optional<PacketNeed> pictures = vaar::scenes::CashShopBannerFilesNeededBy(banner);
    ASSERT_TRUE(pictures.has_value());
    EXPECT_EQ(pictures->name, "cash shop banner 512.2024.001");
    Bytes other = ten;
    other[0] = 0xC3;
    EXPECT_FALSE(vaar::scenes::CashShopScriptFilesNeededBy(other).has_value());
}

}  // namespace
