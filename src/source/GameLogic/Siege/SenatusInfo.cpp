#include "GameLogic/Siege/SenatusInfo.h"

CSenatusInfo g_SenatusInfo;
SiegeRegistration g_SiegeRegistration;
std::int32_t g_nTaxRate = 0;
std::int32_t g_nChaosTaxRate = 0;

PMSG_NPCDBLIST* CSenatusInfo::GetNPCInfo(int number, int index)
{
    if (number == kGateNumber && index >= 1 && index <= static_cast<int>(m_gates.size()))
        return &m_gates[static_cast<std::size_t>(index - 1)];
    if (number == kStatueNumber && index >= 1 && index <= static_cast<int>(m_statues.size()))
        return &m_statues[static_cast<std::size_t>(index - 1)];
    return nullptr;
}

void CSenatusInfo::SetNPCInfo(const PMSG_NPCDBLIST& record)
{
    if (PMSG_NPCDBLIST* kept = GetNPCInfo(record.number, record.index))
        *kept = record;
}

void CSenatusInfo::BuyNewNPC(int number, int index)
{
    if (PMSG_NPCDBLIST* kept = GetNPCInfo(number, index)) {
        kept->number = number;
        kept->index = index;
        kept->live = 1;
        kept->hitPoints = kept->maxHitPoints;
    }
}

void CSenatusInfo::SetTaxInfo(int chaosRate, int shopRate, std::uint64_t treasury)
{
    m_chaosRate = m_editedChaosRate = chaosRate;
    m_shopRate = m_editedShopRate = shopRate;
    m_treasury = treasury;
}

void CSenatusInfo::ChangeTaxInfo(int which, int value)
{
    if (which == 1)
        m_chaosRate = m_editedChaosRate = value;
    else if (which == 2)
        m_shopRate = m_editedShopRate = value;
}

void CSenatusInfo::Reset()
{
    *this = CSenatusInfo{};
}
