#include "Dotnet/ExpectedDisconnect.h"

namespace vaar::net {

void ExpectedDisconnect::Arm(State state, std::uint64_t now)
{
    // The deadline first, so that a reader who sees the state sees its window.
    m_deadline.store(now + kWindowMs);
    m_state.exchange(state);
}

bool ExpectedDisconnect::IsOpen(std::uint64_t now) const
{
    return m_state.load() != None && now <= m_deadline.load();
}

ExpectedDisconnect::State ExpectedDisconnect::Take()
{
    return static_cast<State>(m_state.exchange(None));
}

ExpectedDisconnect& GlobalExpectedDisconnect()
{
    static ExpectedDisconnect record;
    return record;
}

bool NoteTakeoverNotice(const std::uint8_t* frame, std::int32_t length, std::uint64_t now)
{
    if (frame == nullptr || length <= 3 || frame[0] != 0xC1 || frame[1] != 0x04 || frame[2] != 0xEC)
        return false;
    if (frame[3] != 1)
        return false;
    GlobalExpectedDisconnect().Arm(ExpectedDisconnect::TakenOver, now);
    return true;
}

}  // namespace vaar::net
