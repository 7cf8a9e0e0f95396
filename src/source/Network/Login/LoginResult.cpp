#include "Network/Login/LoginResult.h"

namespace Network::Login {
namespace {

constexpr int kPasswordIncorrect = 21;
constexpr int kSignInExpired = 40;
constexpr int kConnectionError = 27;
constexpr int kNewVersion = 26;

LoginResultAction Message(int message)
{
    return LoginResultAction{false, message, false};
}

}  // namespace

LoginResultAction ActionForLoginResult(std::uint8_t result, bool ticketLogin)
{
    switch (result) {
    case 0x00:
        return Message(ticketLogin ? kSignInExpired : kPasswordIncorrect);
    case 0x01:
    case 0x20:
        return LoginResultAction{true, 0, false};
    case 0x02:
        return Message(22);
    case 0x03:
        return Message(23);
    case 0x04:
        return Message(24);
    case 0x05:
        return Message(25);
    case 0x06:
        return LoginResultAction{false, kNewVersion, true};
    case 0x08:
        return Message(28);
    case 0x09:
        return Message(37);
    case 0x0A:
        return Message(29);
    case 0x0B:
        return Message(30);
    case 0x0C:
        return Message(31);
    case 0x0D:
        return Message(32);
    case 0x11:
        return Message(38);
    case 0x40:
        return Message(39);
    case 0xC0:
    case 0xD0:
        return Message(34);
    case 0xC1:
    case 0xD1:
        return Message(35);
    case 0xC2:
    case 0xD2:
        return Message(36);
    default:
        return Message(kConnectionError);
    }
}

}  // namespace Network::Login
