#include "FeatureTestSupport.h"

#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "GameLogic/Items/PlayerShopPrices.h"
#include "GameLogic/PlayerShop.h"
#include "Gameplay/CharacterStats/PartyList.h"
#include "Gameplay/Helper/VaarHelper.h"
#include "Gameplay/Quests/QuestState.h"
#include "Network/World/FeatureHooks.h"
#include "Network/World/GuildWars.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/World/ItemMoves.h"
#include "UI/Chat/Chat.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/EventEntry/LuckyCoin.h"
#include "UI/Guild/GuildCache.h"
#include "UI/Guild/GuildMembers.h"
#include "UI/Helper/HelperConfigWindow.h"
#include "UI/Inventory/MixWindow.h"
#include "UI/Inventory/OwnItems.h"
#include "UI/Inventory/PickedItem.h"
#include "UI/Npc/NpcDialogue.h"
#include "UI/Quest/QuestProgress.h"
#include "UI/Shop/OwnShop.h"
#include "UI/Shop/PersonalShop.h"
#include "UI/Shop/TradeWindow.h"
#include "UI/Social/SocialFacade.h"
#include "World/MapManager/MapManager.h"

namespace vaar::test {
namespace {

void ResetFacades()
{
    UI::Social::ClearState();
    g_iMaxLetterCount = 0;
    UI::Guild::ClearState();
    g_GuildCache.Reset();
    for (GUILD_LIST_t& member : GuildList)
        member = GUILD_LIST_t{};
    g_nGuildMemberCount = -1;
    GuildTotalScore = 0;
    GuildPlayerKey = 0;
    EnableGuildWar = false;
    EnableSoccer = false;
    GuildWarName.clear();
    GuildWarIndex = -1;
    GuildWarScore[0] = GuildWarScore[1] = 0;
    HeroSoccerTeam = 0;
    InitPartyList();
    UI::Trade::ClearTradeState();
    UI::Storage::ClearVaultState();
    UI::Mix::ClearMixState();
    UI::Shop::ResetState();
    UI::Shop::ResetOwnShopTitle();
    CPersonalShopTitleImp::GetObjPtr()->RemoveAllShopTitles();
    GameLogic::Items::PlayerShop::ResetBalances();
    GameLogic::Items::PlayerShop::ResetAllowedTypes();
    GameLogic::Items::PlayerShop::CreatePersonalItemTable();
    UI::LuckyCoin::ResetState();
    UI::VaarHelper::ResetStagedConfig();
    VAARHelper::CVaarHelper::Instance().Stop();
    g_csQuest.clearQuest();
    g_QuestMng.Reset();
    UI::Npc::ResetState();
    UI::Quest::ResetState();
    UI::Dialogs::ClearConfirms();
    UI::Inventory::ClearAllItems();
    UI::Inventory::RestorePickedItem();
    EquipmentItem = 0;
    g_bPacketAfter_EquipmentItem = 0;
}

}  // namespace

void FeatureTest::SetUp()
{
    WorldTest::SetUp();
    HeroKey = kFeatureHeroKey;
    HeroIndex = 0;
    Hero = CreateCharacter(kFeatureHeroKey, kPlayerModelType, 20, 20, 0.0f);
    Hero->Name[0] = L'H';
    Hero->Name[1] = L'e';
    Hero->Name[2] = L'r';
    Hero->Name[3] = L'o';
    CHARACTER* other = CreateCharacter(kFeatureOtherKey, kPlayerModelType, 21, 21, 0.0f);
    other->Name[0] = L'O';
    other->Name[1] = L'b';
    other->Name[2] = L'i';
    ResetFacades();
    Network::World::ResetFeatureHooks();
    auto& hooks = Network::World::GetFeatureHooks();
    hooks.sendRequest = [this](const std::string& request) { feature.requests.push_back(request); };
    hooks.notice = [this](const std::wstring& text, int) { feature.notices.push_back(text); };
    hooks.okBox = [this](const std::wstring& text) { feature.okBoxes.push_back(text); };
    hooks.celebrate = [this](int kind, const std::wstring& title, const std::wstring&) {
        feature.celebrations.emplace_back(kind, title);
    };
    hooks.gemExit = [this] { ++feature.gemExits; };
    hooks.gemGetBack = [this] { ++feature.gemGetBacks; };
    hooks.mixInventoryType = [this] { return feature.mixFamily; };
    hooks.itemName = [](int type, int level) { return L"Item" + std::to_wstring(type) + L"+" + std::to_wstring(level); };
    hooks.heroGesture = [this](int action, int gesture) { feature.gestures.emplace_back(action, gesture); };
    hooks.changeClass = [this](CHARACTER& c) { feature.classChanges.push_back(c.Key); };
    UI::Chat::ClearSystemLines();
    log.Clear();
}

void FeatureTest::TearDown()
{
    windows.reset();
    Network::World::ResetFeatureHooks();
    ResetFacades();
    GameLogic::Items::PlayerShop::ReleasePersonalItemTable();
    Hero = nullptr;
    gMapManager.WorldActive = -1;
    WorldTest::TearDown();
}

void FeatureTest::Run(const FeatureCase& c)
{
    if (c.arrange)
        c.arrange(*this);
    for (const auto& frame : c.frames)
        Dispatch(frame);
    c.check(*this);
}

std::vector<std::wstring> FeatureTest::Lines()
{
    std::vector<std::wstring> lines;
    for (const auto& line : UI::Chat::SystemLines())
        lines.push_back(line.text);
    return lines;
}

bool FeatureTest::Logged(const std::string& fragment) const
{
    for (const std::string& line : log.Lines()) {
        if (line.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

CHARACTER& FeatureTest::HeroRecord()
{
    return *Hero;
}

CHARACTER& FeatureTest::Other()
{
    return CharactersClient[FindCharacterIndex(kFeatureOtherKey)];
}

std::vector<std::uint8_t> TextField(const std::string& text, std::size_t width)
{
    std::vector<std::uint8_t> field(width, 0);
    for (std::size_t i = 0; i < text.size() && i < width; ++i)
        field[i] = static_cast<std::uint8_t>(text[i]);
    return field;
}

std::vector<std::uint8_t> Le32(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

std::vector<std::uint8_t> ItemBytes(int group, int index, int level)
{
    return {static_cast<std::uint8_t>((group << 4) | (index >> 8)), static_cast<std::uint8_t>(index & 0xFF),
            static_cast<std::uint8_t>(level << 3), 20, 0};
}

std::vector<std::uint8_t> Short(std::uint8_t code, std::vector<std::uint8_t> rest)
{
    return MakeFrame(0xC1, code, std::move(rest));
}

std::vector<std::uint8_t> Long(std::uint8_t code, std::vector<std::uint8_t> rest)
{
    return MakeFrame(0xC2, code, std::move(rest));
}

}  // namespace vaar::test
