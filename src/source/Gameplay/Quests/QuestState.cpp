#include "Gameplay/Quests/QuestState.h"

CSQuest g_csQuest;

void CSQuest::clearQuest()
{
    ++m_cleared;
}
