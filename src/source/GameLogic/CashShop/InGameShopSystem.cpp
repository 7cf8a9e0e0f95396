#include "GameLogic/CashShop/InGameShopSystem.h"

#include <algorithm>

CInGameShopSystem& CInGameShopSystem::GetInstance()
{
    static CInGameShopSystem shop;
    return shop;
}

void CInGameShopSystem::InitEventPackage(int count)
{
    m_packages.clear();
    m_packageCount = count;
}

bool CInGameShopSystem::InsertEventPackage(std::uint32_t key)
{
    if (std::find(m_known.begin(), m_known.end(), key) == m_known.end())
        return false;
    m_packages.push_back(key);
    return true;
}

void CInGameShopSystem::Reset()
{
    *this = CInGameShopSystem{};
}
