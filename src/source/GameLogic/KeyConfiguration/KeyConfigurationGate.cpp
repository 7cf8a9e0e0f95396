#include "GameLogic/KeyConfiguration/KeyConfigurationGate.h"

namespace GameLogic::KeyConfiguration {
namespace {

constexpr std::chrono::nanoseconds kJoinFallback{2'000'000'000};

}  // namespace

bool KeyConfigurationGate::IsKnown(TimePoint now) const
{
    return m_received || (m_joined && now - m_joinedAt >= kJoinFallback);
}

bool KeyConfigurationGate::RequestSave(TimePoint now)
{
    if (IsKnown(now))
        return true;
    m_savePending = true;
    return false;
}

bool KeyConfigurationGate::TakeDueSave(TimePoint now)
{
    if (!m_savePending || !IsKnown(now))
        return false;
    m_savePending = false;
    return true;
}

}  // namespace GameLogic::KeyConfiguration
