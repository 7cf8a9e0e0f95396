#include "Gameplay/Hero/DuelManager.h"

#include <algorithm>

#include "Core/Platform/DebugConsole.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/ClassTypes.h"

CDuelMgr g_DuelMgr;

namespace {

constexpr std::size_t kNameChars = 10;

std::wstring Cut(std::wstring_view name)
{
    return std::wstring(name.substr(0, kNameChars));
}

std::u16string ToUtf16(const std::wstring& text)
{
    constexpr std::size_t kMaxUnits = 4096;
    std::u16string out;
    for (const wchar_t c : text) {
        const auto code = static_cast<std::uint32_t>(c);
        if (code >= 0x110000)
            continue;
        if (code >= 0x10000) {
            if (out.size() + 2 > kMaxUnits)
                break;
            out.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
            continue;
        }
        if (out.size() + 1 > kMaxUnits)
            break;
        out.push_back(static_cast<char16_t>(code));
    }
    return out;
}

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
    m_players[static_cast<std::size_t>(index)].name = Cut(name);
    CvaarConsoleDebug::GetInstance().Write(4, L"[SetDuelPlayer] %d, %ls", key,
                                           name.empty() ? L"(null)" : m_players[static_cast<std::size_t>(index)].name.c_str());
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
    m_rooms[static_cast<std::size_t>(index)] = {firstState, secondState, Cut(firstName), Cut(secondName)};
}

const CDuelMgr::Room& CDuelMgr::GetDuelChannel(int index) const
{
    static const Room none;
    return InRange(index, m_rooms.size()) ? m_rooms[static_cast<std::size_t>(index)] : none;
}

void CDuelMgr::AddDuelWatchUser(const std::wstring& name)
{
    m_watchers.push_back(Cut(name));
}

void CDuelMgr::RemoveDuelWatchUser(const std::wstring& name)
{
    const std::wstring cut = Cut(name);
    std::erase_if(m_watchers, [&cut](const std::wstring& watcher) { return Cut(watcher) == cut; });
}

const wchar_t* CDuelMgr::GetDuelWatchUser(int i) const
{
    return InRange(i, m_watchers.size()) ? m_watchers[static_cast<std::size_t>(i)].c_str() : nullptr;
}

bool CDuelMgr::IsDuelPlayer(const CHARACTER& c, int index, bool withOwner) const
{
    const Player& player = GetPlayer(index);
    if (player.key != -1 && static_cast<std::uint16_t>(player.key) == static_cast<std::uint16_t>(c.Key) &&
        Cut(c.Name) == player.name)
        return true;
    if (withOwner && Engine::Object::GetBaseClass(c.Class) == 0)
        return Cut(c.OwnerName) == player.name;
    return false;
}

bool CDuelMgr::IsDuelPlayer(std::uint16_t key, int index) const
{
    const int stored = GetPlayer(index).key;
    return stored != -1 && static_cast<std::uint16_t>(stored) == key;
}

void CDuelMgr::RemoveAllDuelWatchUser()
{
    m_watchers.clear();
}

void CDuelMgr::SendDuelRequestAnswer(int index, bool accept)
{
    const Player& player = GetPlayer(index);
    Answer answer{player.key, player.name, accept, ToUtf16(player.name)};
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
