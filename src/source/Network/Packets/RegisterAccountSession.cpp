#include "Network/Packets/RegisterAccountSession.h"

namespace vaar::net::accountregistration {

void RegisterAccountSession::Begin(std::uint64_t nowMs)
{
    state = State::Awaiting;
    sentAt = nowMs;
    lastRequestAt = nowMs;
    result.reset();
    ++requestsOnConnection;
}

void RegisterAccountSession::OnResult(packets::RegisterAccountResult answer)
{
    if (state != State::Awaiting)
        return;
    state = State::Answered;
    result = answer;
    if (answer == packets::RegisterAccountResult::Created)
        accountCreated = true;
}

void RegisterAccountSession::Poll(std::uint64_t nowMs)
{
    if (state == State::Awaiting && nowMs - sentAt > kAnswerTimeoutMs)
        state = State::TimedOut;
}

void RegisterAccountSession::Reset()
{
    state = State::NoRequest;
    result.reset();
}

void RegisterAccountSession::NoteNewConnection()
{
    Reset();
    requestsOnConnection = 0;
    lastRequestAt.reset();
    accountCreated = false;
}

RegisterAccountSession& GlobalRegisterAccountSession()
{
    static RegisterAccountSession session;
    return session;
}

bool ReceiveRegisterAccountResult(const std::uint8_t* frame, std::uint64_t size, RegisterAccountSession& session)
{
    if (frame == nullptr)
        return false;
    const auto result = packets::ParseRegisterAccountResult(frame, static_cast<std::size_t>(size));
    if (!result)
        return false;
    session.OnResult(*result);
    return true;
}

}  // namespace vaar::net::accountregistration
