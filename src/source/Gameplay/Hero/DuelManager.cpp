#include "Gameplay/Hero/DuelManager.h"

#include <algorithm>

CDuelMgr g_DuelMgr;

namespace {

bool InRange(int index, std::size_t size)
{
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

void CDuelMgr::EnableDuel(bool on)
{
    if (!on) {
        const auto sender = answerSender;
        const auto answers = m_answers;
        Reset();
        answerSender = sender;
        m_answers = answers;
        return;
    }
    m_duel = true;
}

void CDuelMgr::SetHeroAsDuelPlayer(int index, int key, const std::wstring& name)
{
    SetDuelPlayer(index, key, name);
}

void CDuelMgr::SetDuelPlayer(int index, int key, const std::wstring& name)
{
    if (!InRange(index, m_players.size()))
        return;
    m_players[static_cast<std::size_t>(index)].key = key;
    m_players[static_cast<std::size_t>(index)].name = name.substr(0, 10);
}

void CDuelMgr::SetScore(int index, int score)
{
    if (InRange(index, m_players.size()))
        m_players[static_cast<std::size_t>(index)].score = score;
}

void CDuelMgr::SetHP(int index, int percent)
{
    if (InRange(index, m_players.size()))
        m_players[static_cast<std::size_t>(index)].hp = percent;
}

void CDuelMgr::SetSD(int index, int percent)
{
    if (InRange(index, m_players.size()))
        m_players[static_cast<std::size_t>(index)].sd = percent;
}

const CDuelMgr::Player& CDuelMgr::GetPlayer(int index) const
{
    static const Player none;
    return InRange(index, m_players.size()) ? m_players[static_cast<std::size_t>(index)] : none;
}

void CDuelMgr::SetDuelChannel(int index, int firstState, int secondState, const std::wstring& firstName,
                              const std::wstring& secondName)
{
    if (!InRange(index, m_rooms.size()))
        return;
    m_rooms[static_cast<std::size_t>(index)] = {firstState, secondState, firstName, secondName};
}

const CDuelMgr::Room& CDuelMgr::GetDuelChannel(int index) const
{
    static const Room none;
    return InRange(index, m_rooms.size()) ? m_rooms[static_cast<std::size_t>(index)] : none;
}

void CDuelMgr::AddDuelWatchUser(const std::wstring& name)
{
    m_watchers.push_back(name);
}

void CDuelMgr::RemoveDuelWatchUser(const std::wstring& name)
{
    const auto found = std::find(m_watchers.begin(), m_watchers.end(), name);
    if (found != m_watchers.end())
        m_watchers.erase(found);
}

void CDuelMgr::RemoveAllDuelWatchUser()
{
    m_watchers.clear();
}

void CDuelMgr::SendDuelRequestAnswer(int index, bool accept)
{
    const Player& player = GetPlayer(index);
    Answer answer{player.key, player.name, accept};
    m_answers.push_back(answer);
    if (answerSender)
        answerSender(answer);
}

void CDuelMgr::Reset()
{
    m_players = {};
    m_rooms = {};
    m_watchers.clear();
    m_answers.clear();
    m_watchedRoom = -1;
    m_duel = false;
    m_petDuel = false;
    m_gaugeReset = false;
}

void CDuelMgr::StartDuel(int opponentKey)
{
    m_duel = true;
    m_players[1].key = opponentKey;
}
