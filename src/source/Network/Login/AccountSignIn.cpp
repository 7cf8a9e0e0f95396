#include "Network/Login/AccountSignIn.h"

namespace vaar::net::loginticket {

int ChooseReconnectLogin(bool ticketLogin, bool passwordPresent)
{
    if (ticketLogin)
        return 1;
    return passwordPresent ? 0 : 2;
}

}  // namespace vaar::net::loginticket

namespace vaar {

bool RequestReconnectTicket(const std::wstring& /*accountName*/)
{
    return false;
}

}  // namespace vaar
