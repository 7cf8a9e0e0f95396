#include "Network/AsyncSocketState.h"

namespace vaar::net {

AsyncSocketState::AsyncSocketState(std::uint32_t connectTimeoutMs, std::uint64_t preOpenLimit)
    : m_connectTimeoutMs(connectTimeoutMs), m_preOpenLimit(preOpenLimit)
{
}

void AsyncSocketState::Start(std::uint64_t nowMs)
{
    m_state = SocketState::Connecting;
    m_startedAt = nowMs;
    m_preOpenQueue.clear();
    m_outcome.reset();
}

bool AsyncSocketState::IsAlive() const
{
    return m_state == SocketState::Connecting || m_state == SocketState::Open;
}

SendDisposition AsyncSocketState::Send(std::span<const std::uint8_t> bytes)
{
    if (m_state == SocketState::Open)
        return SendDisposition::TransmitNow;
    if (m_state != SocketState::Connecting)
        return SendDisposition::Dropped;
    if (m_preOpenQueue.size() + bytes.size() > m_preOpenLimit)
        return SendDisposition::Dropped;
    m_preOpenQueue.insert(m_preOpenQueue.end(), bytes.begin(), bytes.end());
    return SendDisposition::Queued;
}

std::vector<std::uint8_t> AsyncSocketState::OnOpen()
{
    if (m_state != SocketState::Connecting)
        return {};
    m_state = SocketState::Open;
    std::vector<std::uint8_t> queued;
    queued.swap(m_preOpenQueue);
    return queued;
}

std::optional<SocketOutcome> AsyncSocketState::TakeOutcome()
{
    std::optional<SocketOutcome> taken = m_outcome;
    m_outcome.reset();
    return taken;
}

void AsyncSocketState::End(SocketState state, std::optional<SocketOutcome> outcome)
{
    m_state = state;
    m_preOpenQueue.clear();
    m_outcome = outcome;
}

void AsyncSocketState::OnClose()
{
    if (m_state == SocketState::Connecting)
        End(SocketState::Failed, SocketOutcome::OpenFailed);
    else if (m_state == SocketState::Open)
        End(SocketState::Closed, SocketOutcome::Closed);
}

void AsyncSocketState::OnError()
{
    OnClose();
}

void AsyncSocketState::Close()
{
    if (IsAlive())
        End(SocketState::Closed, std::nullopt);
}

bool AsyncSocketState::Poll(std::uint64_t nowMs)
{
    if (m_state != SocketState::Connecting || nowMs - m_startedAt < m_connectTimeoutMs)
        return false;
    End(SocketState::Failed, SocketOutcome::OpenFailed);
    return true;
}

}  // namespace vaar::net
