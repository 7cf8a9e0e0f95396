#include "UI/Windows/UIManager.h"

#include "Audio/DSPlaySound.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Platform/WindowsCompat.h"

bool StorageInventoryEnable = false;
bool g_bPersonalShopWnd = false;
std::int32_t g_iPShopWndType = -1;
bool g_bServerDivisionEnable = false;
bool g_bServerDivisionAccept = false;
bool HeroInventoryEnable = false;
bool InputEnable = false;
bool GuildInputEnable = false;

CUIGateKeeper* g_pUIGateKeeper = nullptr;
JewelHarmonyInfo* g_pUIJewelHarmonyinfo = nullptr;
ItemAddOptioninfo* g_pItemAddOptioninfo = nullptr;
CUIManager* g_pUIManager = nullptr;

JewelHarmonyInfo* JewelHarmonyInfo::MakeInfo()
{
    return new JewelHarmonyInfo();
}

ItemAddOptioninfo* ItemAddOptioninfo::MakeInfo()
{
    return new ItemAddOptioninfo();
}

namespace {

// Legacy interface numbers that carry state.
constexpr unsigned kVault = 7;
constexpr unsigned kOwnShop = 12;
constexpr unsigned kServerDivision = 14;
constexpr unsigned kOtherShop = 18;
constexpr unsigned kHeroInventory = 27;
// An interface that is never open but still blocks opening.
constexpr unsigned kBlocking = 29;
constexpr unsigned kLastNumber = 31;

constexpr int kClickSound = 25;
constexpr int kOpenCloseSound = 28;

}  // namespace

CUIManager::CUIManager(UIManagerServices services) : m_services(std::move(services))
{
    g_pUIGateKeeper = new CUIGateKeeper();
    g_pUIJewelHarmonyinfo = JewelHarmonyInfo::MakeInfo();
    g_pItemAddOptioninfo = ItemAddOptioninfo::MakeInfo();
    Init();
}

CUIManager::~CUIManager()
{
    delete g_pItemAddOptioninfo;
    g_pItemAddOptioninfo = nullptr;
    delete g_pUIJewelHarmonyinfo;
    g_pUIJewelHarmonyinfo = nullptr;
    delete g_pUIGateKeeper;
    g_pUIGateKeeper = nullptr;
}

void CUIManager::Init()
{
    if (m_services.initPetManager)
        m_services.initPetManager();
    if (m_services.clearPersonalShop)
        m_services.clearPersonalShop();
}

bool CUIManager::IsInputEnable() const
{
    return InputEnable || GuildInputEnable || GetFocus() != g_hWnd;
}

bool CUIManager::IsOpen(unsigned number) const
{
    switch (number) {
    case 0:
        return StorageInventoryEnable || g_bPersonalShopWnd || g_bServerDivisionEnable || HeroInventoryEnable;
    case kVault:
        return StorageInventoryEnable;
    case kOwnShop:
    case kOtherShop:
        return g_bPersonalShopWnd;
    case kServerDivision:
        return g_bServerDivisionEnable;
    case kHeroInventory:
        return HeroInventoryEnable;
    default:
        return false;
    }
}

void CUIManager::GetInterfaceAll(std::list<unsigned>& numbers) const
{
    for (unsigned number = 1; number <= kLastNumber; ++number)
        numbers.push_back(number);
}

void CUIManager::GetInsertInterface(std::list<unsigned>& numbers, unsigned number) const
{
    numbers.push_back(number);
}

void CUIManager::GetDeleteInterface(std::list<unsigned>& numbers, unsigned number) const
{
    numbers.remove(number);
}

bool CUIManager::Open(unsigned number, unsigned /*unused*/)
{
    if (IsOpen(kBlocking) || IsOpen(number) || (m_services.loggingOut && m_services.loggingOut()))
        return false;
    switch (number) {
    case kOwnShop:
    case kOtherShop:
        (void)Open(kHeroInventory);
        if (g_iPShopWndType != -1) {
            g_ErrorReport.Write(L"@ OpenPersonalShop : SendRequestInventory\r\n");
            if (m_services.sendInventoryRequest)
                m_services.sendInventoryRequest();
        }
        if (GameLogic::Items::PlayerShop::PriceTable::ms_pSeller == nullptr &&
            GameLogic::Items::PlayerShop::PriceTable::ms_pBuyer == nullptr)
            GameLogic::Items::PlayerShop::CreatePersonalItemTable();
        g_iPShopWndType = number == kOwnShop ? 1 : 2;
        g_bPersonalShopWnd = true;
        break;
    case kServerDivision:
        g_bServerDivisionEnable = true;
        g_bServerDivisionAccept = false;
        break;
    case kHeroInventory:
        HeroInventoryEnable = true;
        break;
    default:
        return false;
    }
    PlaySound(kClickSound);
    PlaySound(kOpenCloseSound);
    return true;
}

bool CUIManager::Close(unsigned number, unsigned /*unused*/)
{
    if (!IsOpen(number))
        return false;
    PlaySound(kClickSound);
    PlaySound(kOpenCloseSound);
    return true;
}

void CUIManager::CloseAll()
{
    for (unsigned number = 1; number <= kLastNumber; ++number) {
        if (IsOpen(number))
            (void)Close(number);
    }
}

void CUIManager::PlaySound(int sound) const
{
    if (m_services.playSound)
        m_services.playSound(sound);
    else
        (void)PlayBuffer(static_cast<ESound>(sound));
}
