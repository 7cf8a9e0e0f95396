#include "GameLogic/Direction.h"
#include "GameLogic/EventMatch.h"
#include "GameLogic/MoveCommandData.h"
#include "GameLogic/PlayerShop.h"

void CSBaseMatch::clearMatchInfo()
{
    ++m_cleared;
}

namespace {

bool FinalCountDown(int kind)
{
    return kind >= 17 && kind <= 20;
}

}  // namespace

void CSBaseMatch::StartMatchCountDown(int kind)
{
    if (FinalCountDown(m_countdownKind) && !FinalCountDown(kind) && kind != 0)
        return;
    m_countdownKind = kind;
    ++m_countdownStarts;
}

void CSBaseMatch::SetMatchResult(int count, int ownPlace, std::span<const std::uint8_t> entries, int ownPlaceAgain)
{
    m_resultCount = count;
    (void)ownPlaceAgain;  // the same place, passed twice by the protocol
    m_resultOwnPlace = ownPlace;
    m_resultEntries.assign(entries.begin(), entries.end());
}

void CSBaseMatch::SetMatchGameCommand(std::span<const std::uint8_t> frame)
{
    m_commands.emplace_back(frame.begin(), frame.end());
}

namespace matchEvent {

std::unique_ptr<CSBaseMatch> g_csMatchInfo;

}  // namespace matchEvent

CDirection g_Direction;

void CDirection::Init()
{
    ++m_inits;
}

void CDirection::DeleteMonster()
{
    ++m_deletes;
}

namespace GameLogic::Items::PlayerShop {
namespace {

std::vector<std::uint8_t>& Types()
{
    static std::vector<std::uint8_t> types;
    return types;
}

std::int64_t g_balance = 0;

}  // namespace

void SetAllowedTypes(std::vector<std::uint8_t> types)
{
    Types() = std::move(types);
}

const std::vector<std::uint8_t>& AllowedTypes()
{
    return Types();
}

void ResetAllowedTypes()
{
    Types().clear();
}

void NoteCoinsEarned(std::int64_t coins)
{
    g_balance += coins;
}

void NoteCoinsSpent(std::int64_t coins)
{
    g_balance -= coins;
}

std::int64_t Balance()
{
    return g_balance;
}

void ResetBalances()
{
    g_balance = 0;
}

}  // namespace GameLogic::Items::PlayerShop

namespace EPOCH3B {

CMoveCommandData* CMoveCommandData::GetInstance()
{
    static CMoveCommandData data;
    return &data;
}

void CMoveCommandData::NoteServerWarpList()
{
    m_serverList = true;
}

void CMoveCommandData::RestoreDataFileWarpList()
{
    m_serverList = false;
}

}  // namespace EPOCH3B
