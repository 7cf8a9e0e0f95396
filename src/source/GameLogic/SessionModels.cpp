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

std::vector<std::uint16_t>& Types()
{
    static std::vector<std::uint16_t> types;
    return types;
}

std::int64_t g_balance = 0;
int g_forgotten = 0;

}  // namespace

void SetAllowedTypes(std::vector<std::uint16_t> types)
{
    Types() = std::move(types);
}

const std::vector<std::uint16_t>& AllowedTypes()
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

void ForgetBalances()
{
    g_balance = 0;
    ++g_forgotten;
}

int ForgottenBalances()
{
    return g_forgotten;
}

std::optional<ListEntryHead> ParseListEntryHead(std::span<const std::uint8_t> b)
{
    if (b.size() < kListEntryHeadBytes)
        return std::nullopt;
    ListEntryHead head;
    head.price = static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                                           (static_cast<std::uint32_t>(b[2]) << 16) |
                                           (static_cast<std::uint32_t>(b[3]) << 24));
    head.priceType = static_cast<std::uint16_t>(b[4] | (b[5] << 8));
    head.priceThird = static_cast<std::uint16_t>(b[6] | (b[7] << 8));
    head.slot = b[8];
    return head;
}

std::optional<std::vector<std::uint16_t>> ParseAllowedTypes(std::span<const std::uint8_t> frame)
{
    if (frame.size() <= 4 || frame[0] != 0xC1 || frame[2] != 0x3F || frame[3] != 0x0A)
        return std::nullopt;
    const std::size_t count = frame[4];
    if (frame.size() < 5 + 2 * count)
        return std::nullopt;
    std::vector<std::uint16_t> types;
    types.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        types.push_back(static_cast<std::uint16_t>(frame[5 + 2 * i] | (frame[6 + 2 * i] << 8)));
    return types;
}

}  // namespace GameLogic::Items::PlayerShop

CPersonalShopTitleImp* CPersonalShopTitleImp::GetObjPtr()
{
    static CPersonalShopTitleImp titles;
    return &titles;
}

void CPersonalShopTitleImp::AddShopTitle(int key, const std::wstring& title)
{
    m_titles[key] = title;
}

void CPersonalShopTitleImp::RemoveShopTitle(int key)
{
    m_titles.erase(key);
}

void CPersonalShopTitleImp::RemoveAllShopTitles()
{
    m_titles.clear();
}

const std::wstring* CPersonalShopTitleImp::Title(int key) const
{
    const auto found = m_titles.find(key);
    return found != m_titles.end() ? &found->second : nullptr;
}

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

void CMoveCommandData::ApplyServerWarpList(std::vector<std::array<std::uint8_t, 44>> warps)
{
    m_warps = std::move(warps);
    m_serverList = true;
}

void CMoveCommandData::ApplyServerWarpRequirements(std::vector<std::array<std::uint8_t, 8>> requirements)
{
    m_requirements = std::move(requirements);
}

void CMoveCommandData::RestoreDataFileWarpList()
{
    m_serverList = false;
    m_warps.clear();
    m_requirements.clear();
}

}  // namespace EPOCH3B
