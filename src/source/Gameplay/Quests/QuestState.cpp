#include "Gameplay/Quests/QuestState.h"

CSQuest g_csQuest;

void CSQuest::clearQuest()
{
    ++m_cleared;
}

void CSQuest::SetEventCount(int counter, int value)
{
    if (counter >= 0 && counter < static_cast<int>(m_eventCounts.size()))
        m_eventCounts[static_cast<std::size_t>(counter)] = static_cast<std::uint8_t>(value);
}

int CSQuest::EventCount(int counter) const
{
    if (counter < 0 || counter >= static_cast<int>(m_eventCounts.size()))
        return 0;
    return m_eventCounts[static_cast<std::size_t>(counter)];
}
