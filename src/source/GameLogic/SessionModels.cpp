#include "GameLogic/Direction.h"
#include "GameLogic/EventMatch.h"
#include "GameLogic/MoveCommandData.h"
#include "GameLogic/PlayerShop.h"

void CSBaseMatch::clearMatchInfo()
{
    ++m_cleared;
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
