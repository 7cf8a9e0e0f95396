#include "Network/SignIn/TicketRules.h"

namespace vaar::net::loginticket {

bool IsLoginTicketReady(const ReadinessInput& input)
{
    return input.connectionReady && input.loginScene && (!input.reconnectBusy || input.reconnectWaitsForTicket);
}

ReconnectLoginRoute ChooseReconnectLogin(bool ticketLogin, bool passwordPresent)
{
    if (ticketLogin)
        return ReconnectLoginRoute::RequestTicket;
    return passwordPresent ? ReconnectLoginRoute::ResendPassword : ReconnectLoginRoute::GiveUp;
}

ResumeDecision DecideResume(const IdentityAccounts& identity, std::string_view lastLoginName)
{
    if (lastLoginName.empty())
        return {};
    for (const IdentityAccount& account : identity.accounts) {
        if (account.loginName != lastLoginName)
            continue;
        if (account.banned || account.online)
            return {};
        return {ResumeAction::PlayLast, account.loginName};
    }
    return {};
}

}  // namespace vaar::net::loginticket
