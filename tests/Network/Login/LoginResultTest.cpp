#include "Network/Login/LoginResult.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ResultCase {
    const char* name;
    std::uint8_t result;
    bool ticketLogin;
    bool accepted;
    int message;
    bool versionLine;
};

class LoginResultTest : public testing::TestWithParam<ResultCase> {};

TEST_P(LoginResultTest, ResultChoosesAcceptanceOrItsMessage)
{
    const ResultCase& c = GetParam();
    const auto action = Network::Login::ActionForLoginResult(c.result, c.ticketLogin);
    EXPECT_EQ(action.accepted, c.accepted) << "result " << int(c.result);
    EXPECT_EQ(action.message, c.message) << "result " << int(c.result);
    EXPECT_EQ(action.reportsVersionMismatch, c.versionLine);
}

const ResultCase kCases[] = {
    {"PasswordLoginRefused", 0x00, false, false, 21, false},
    {"TicketLoginExpired", 0x00, true, false, 40, false},
    {"Accepted", 0x01, false, true, 0, false},
    {"AcceptedAsTwenty", 0x20, false, true, 0, false},
    {"InvalidAccount", 0x02, false, false, 22, false},
    {"AlreadyConnected", 0x03, false, false, 23, false},
    {"ServerFull", 0x04, false, false, 24, false},
    {"Blocked", 0x05, false, false, 25, false},
    {"NewVersion", 0x06, false, false, 26, true},
    {"SevenIsConnectionError", 0x07, false, false, 27, false},
    {"ThreeFailures", 0x08, false, false, 28, false},
    {"NoChargeInfo", 0x09, false, false, 37, false},
    {"TermOver", 0x0A, false, false, 29, false},
    {"TimeOver", 0x0B, false, false, 30, false},
    {"IpTermOver", 0x0C, false, false, 31, false},
    {"IpTimeOver", 0x0D, false, false, 32, false},
    {"SixteenIsConnectionError", 0x10, false, false, 27, false},
    {"AgeLimit", 0x11, false, false, 38, false},
    {"GoldChannel", 0x40, false, false, 39, false},
    {"FortyOneIsConnectionError", 0x41, false, false, 27, false},
    {"NoDatesC0", 0xC0, false, false, 34, false},
    {"NoDatesD0", 0xD0, false, false, 34, false},
    {"NoPointsC1", 0xC1, false, false, 35, false},
    {"NoPointsD1", 0xD1, false, false, 35, false},
    {"IpNotAllowedC2", 0xC2, false, false, 36, false},
    {"IpNotAllowedD2", 0xD2, false, false, 36, false},
    {"C3IsConnectionError", 0xC3, false, false, 27, false},
    {"FFIsConnectionError", 0xFF, false, false, 27, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, LoginResultTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
