// The feature handlers (trade, vault, mixing, shops, party, guilds, guild
// wars, helper settings, friends, quests, character notices) cut at every
// length: a frame shorter than the least its layout needs changes nothing,
// and no cut is read past its end (each cut lives in a buffer of exactly
// its length, so a read beyond it stops the sanitizer build).

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>

#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "GameLogic/CharacterNotices.h"
#include "GameLogic/Events/EventSchedule.h"
#include "GameLogic/Events/InvasionCounter.h"
#include "GameLogic/Items/JewelBank.h"
#include "GameLogic/MonsterDrops/MonsterDropList.h"
#include "GameLogic/Items/PlayerShopPrices.h"
#include "GameLogic/PlayerShop.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Gameplay/CharacterStats/PartyList.h"
#include "Gameplay/Helper/VaarHelper.h"
#include "Gameplay/Quests/QuestState.h"
#include "Network/World/CharacterNotices.h"
#include "Network/World/FeaturePackets.h"
#include "Network/World/Friends.h"
#include "Network/World/GuildWars.h"
#include "Network/World/Guilds.h"
#include "Network/World/HelperSettings.h"
#include "Network/World/Mixing.h"
#include "Network/World/Party.h"
#include "Network/World/PersonalShops.h"
#include "Network/World/Quests.h"
#include "Network/World/TradeVault.h"
#include "UI/Chat/Chat.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/EventEntry/LuckyCoin.h"
#include "UI/Guild/GuildCache.h"
#include "UI/Guild/GuildMembers.h"
#include "UI/Helper/HelperConfigWindow.h"
#include "UI/Inventory/MixWindow.h"
#include "UI/Npc/NpcDialogue.h"
#include "UI/Quest/QuestProgress.h"
#include "UI/Shop/PersonalShop.h"
#include "UI/Shop/TradeWindow.h"
#include "UI/Social/SocialFacade.h"
#include "FeatureTestSupport.h"

namespace {

using namespace vaar::test;
using namespace Network::World;
using Bytes = std::vector<std::uint8_t>;
using Handler = void (*)(std::span<const std::uint8_t>);

constexpr int kMonsterKey = 0x0101;

struct CutCase {
    const char* name;
    Handler handler;
    Bytes frame;
    std::size_t least;  ///< cuts below this change nothing
};

void PrintTo(const CutCase& c, std::ostream* os)
{
    *os << c.name;
}

template <typename T>
void Add(std::string& to, const T& value)
{
    to.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

void AddText(std::string& to, const std::wstring& text)
{
    to.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    to.push_back('|');
}

std::string Snapshot()
{
    std::string s;
    s.append(reinterpret_cast<const char*>(CharacterAttribute), sizeof(CHARACTER_MACHINE));
    for (const int key : {kFeatureHeroKey, kFeatureOtherKey}) {
        const CHARACTER& c = CharactersClient[FindCharacterIndex(key)];
        Add(s, c.Class);
        Add(s, c.GuildStatus);
        Add(s, c.GuildType);
        Add(s, c.GuildRelationship);
        Add(s, c.GuildMarkIndex);
        Add(s, c.GuildWarSide);
        Add(s, c.HealthRatio);
    }
    Add(s, CharactersClient[FindCharacterIndex(kMonsterKey)].HealthRatio);
    Add(s, UI::Chat::SystemLines().size());
    Add(s, UI::Dialogs::PendingConfirms().size());
    const auto& social = UI::Social::State();
    Add(s, social.friends.size());
    Add(s, social.letters.size());
    Add(s, social.bodies.size());
    Add(s, social.notices.size());
    Add(s, social.chatRooms.size());
    Add(s, social.invites.size());
    Add(s, social.lettersSent.size());
    Add(s, social.letterFailures.size());
    Add(s, social.endedRequests.size());
    Add(s, social.friendServiceLost);
    Add(s, g_iMaxLetterCount);
    Add(s, PartyNumber);
    Add(s, PartyKey);
    for (const PARTY_t& member : Party) {
        s.append(reinterpret_cast<const char*>(member.Name), sizeof(member.Name));
        Add(s, member.MaxLife);
        Add(s, member.LifeLevel);
    }
    Add(s, g_nGuildMemberCount);
    Add(s, GuildTotalScore);
    Add(s, GuildPlayerKey);
    AddText(s, GuildList[0].Name);
    Add(s, UI::Guild::State().members.size());
    Add(s, UI::Guild::State().alliances.size());
    Add(s, UI::Guild::State().requests.size());
    Add(s, g_GuildCache.Count());
    AddText(s, GuildMark[0].guildName);
    AddText(s, GuildMark[0].unionName);
    Add(s, EnableGuildWar);
    AddText(s, GuildWarName);
    Add(s, GuildWarIndex);
    Add(s, GuildWarScore[0]);
    const auto& trade = UI::Trade::TradeState();
    Add(s, trade.requests.size());
    Add(s, trade.open);
    Add(s, trade.partnerItems.size());
    Add(s, trade.partnerGold);
    Add(s, trade.partnerConfirmed);
    Add(s, trade.closeReasons.size());
    Add(s, UI::Storage::VaultState().vault.size());
    Add(s, UI::Storage::VaultState().vaultZud);
    Add(s, UI::Storage::VaultState().statuses.size());
    Add(s, UI::Mix::MixState().phase);
    Add(s, UI::Mix::MixState().outcome);
    Add(s, UI::Mix::MixState().grid.size());
    Add(s, UI::Mix::MixState().luckyResults.size());
    const auto& shop = UI::Shop::State();
    Add(s, shop.browsedOpen);
    Add(s, shop.browsedItems.size());
    Add(s, shop.ownOpen);
    Add(s, shop.ownItems.size());
    Add(s, CPersonalShopTitleImp::GetObjPtr()->Count());
    if (const std::wstring* title = CPersonalShopTitleImp::GetObjPtr()->Title(kFeatureOtherKey))
        AddText(s, *title);
    Add(s, GameLogic::Items::PlayerShop::AllowedTypes().size());
    Add(s, GameLogic::Items::PlayerShop::Balance());
    Add(s, GameLogic::Items::PlayerShop::ForgottenBalances());
    Add(s, UI::LuckyCoin::State().registrationCount);
    Add(s, UI::LuckyCoin::State().registrationLocked);
    Add(s, UI::LuckyCoin::State().exchangeLocked);
    Add(s, UI::VaarHelper::LoadedConfigs());
    Add(s, VAARHelper::CVaarHelper::Instance().IsRunning());
    for (int q = 0; q < 8; ++q)
        Add(s, g_csQuest.QuestState(q));
    Add(s, g_csQuest.QuestCount());
    Add(s, g_csQuest.KillInfo());
    Add(s, g_QuestMng.EtcQuests().size());
    for (const std::uint32_t quest : g_QuestMng.CurrentQuests())
        Add(s, quest);
    s.push_back('|');
    Add(s, g_QuestMng.CurrentProgress());
    Add(s, g_QuestMng.RequestRewards().size());
    Add(s, g_QuestMng.Npc());
    Add(s, UI::Npc::State().open);
    Add(s, UI::Npc::State().quests.size());
    Add(s, UI::Npc::State().rewardAnswers.size());
    Add(s, UI::Quest::State().completeDisabled);
    Add(s, GameLogic::AutoReset::KnownState().updates);
    Add(s, GameLogic::Resets::KnownPlayerLevelResets().size());
    Add(s, GameLogic::Character::ServerCombatStats().Present());
    Add(s, GameLogic::Character::ServerRateBonuses().Present());
    Add(s, GameLogic::Events::EventEntryLevels::Instance().Received());
    Add(s, GameLogic::Events::InvasionCounter::Instance().Count());
    Add(s, GameLogic::Items::JewelBank::Instance().Received());
    Add(s, GameLogic::MonsterDrops::DropLists().State(44));
    return s;
}

Bytes Frame(std::uint8_t kind, std::uint8_t code, Bytes rest)
{
    return MakeFrame(kind, code, std::move(rest));
}

Bytes Filled(std::size_t size, std::uint8_t value)
{
    return Bytes(size, value);
}

Bytes WithItem(Bytes head)
{
    Append(head, ItemBytes(1, 2));
    return head;
}

class FeatureCutFramesTest : public FeatureTest, public testing::WithParamInterface<CutCase> {
protected:
    void SetUp() override
    {
        FeatureTest::SetUp();
        CharacterAttribute->ResetCount = 1;
        (void)g_GuildCache.MakeGuildMarkIndex(0x01010101);
        CHARACTER* monster = CreateCharacter(kMonsterKey, 5, 30, 30, 0.0f);
        monster->Object.Kind = 2;
        GameLogic::AutoReset::KnownState().Reset();
        GameLogic::Resets::KnownPlayerLevelResets().clear();
        GameLogic::Character::ServerCombatStats().Reset();
        GameLogic::Character::ServerRateBonuses().Reset();
        GameLogic::Events::EventEntryLevels::Instance().Reset();
        GameLogic::Events::InvasionCounter::Instance().Reset();
        GameLogic::Items::JewelBank::Instance().Reset();
        GameLogic::MonsterDrops::DropLists().Invalidate();
        (void)GameLogic::MonsterDrops::DropLists().TryBeginRequest(44, 0);
        UI::Mix::StartWaiting();
        // What the removing packets can take away.
        UI::Trade::TradeState().partnerItems[3] = tagITEM{};
        CPersonalShopTitleImp::GetObjPtr()->AddShopTitle(kFeatureOtherKey, L"Stall");
        Other().GuildStatus = 0x80;
        g_QuestMng.SetCurQuestIndexList(std::vector<std::uint32_t>{3});
    }
};

TEST_P(FeatureCutFramesTest, ShortCutsChangeNothing)
{
    const CutCase& c = GetParam();
    ASSERT_LE(c.least, c.frame.size()) << c.name;
    for (std::size_t length = 0; length < c.frame.size(); ++length) {
        const std::string before = Snapshot();
        // Exactly `length` bytes on the heap: any read past them is caught.
        auto cut = std::make_unique<std::uint8_t[]>(length == 0 ? 1 : length);
        if (length != 0)
            std::memcpy(cut.get(), c.frame.data(), length);
        c.handler(std::span<const std::uint8_t>(cut.get(), length));
        if (length < c.least) {
            EXPECT_EQ(Snapshot(), before) << c.name << " cut to " << length << " bytes";
        }
    }
}

TEST_P(FeatureCutFramesTest, WholeFrameIsTaken)
{
    const CutCase& c = GetParam();
    const std::string before = Snapshot();
    c.handler(c.frame);
    EXPECT_NE(Snapshot(), before) << c.name;
}

const CutCase kCases[] = {
    {"Trade", &ReceiveTrade, Frame(0xC1, 0x36, Filled(10, 'a')), 13},
    {"TradeResult", &ReceiveTradeResult, Frame(0xC1, 0x37, {1, 'p', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 1, 0, 0, 0}), 20},
    {"TradePartnerDelete", &ReceiveTradeYourInventoryDelete, Frame(0xC1, 0x38, {3}), 4},
    {"TradePartnerItem", &ReceiveTradeYourInventoryExtended, Frame(0xC1, 0x39, WithItem({4})), 9},
    {"TradePartnerGold", &ReceiveTradeYourGold, Frame(0xC1, 0x3B, {0, 9, 9, 0, 0}), 8},
    {"TradeConfirm", &ReceiveTradeYourResult, Frame(0xC1, 0x3C, {1}), 4},
    {"TradeExit", &ReceiveTradeExit, Frame(0xC1, 0x3D, {0}), 4},
    {"ContainerList", &ReceiveTradeInventoryExtended, Frame(0xC2, 0x31, WithItem({3, 1, 4})), 6},
    {"VaultZud", &ReceiveStorageGold, Frame(0xC1, 0x81, {1, 9, 0, 0, 0, 8, 0, 0, 0}), 12},
    {"VaultStatus", &ReceiveStorageStatus, Frame(0xC1, 0x83, {1}), 4},
    {"Mix", &ReceiveMixExtended, Frame(0xC1, 0x86, WithItem({100})), 9},
    {"JewelBundle", &ReceiveGemMixResult, Frame(0xC1, 0xBC, {0, 5}), 5},
    {"JewelSplit", &ReceiveGemUnMixResult, Frame(0xC1, 0xBC, {1, 7}), 5},
    {"ShopTitles", &ReceiveCreateShopTitleViewport, Frame(0xC2, 0x3F, [] {
         Bytes rest{0x00, 1, 0x00, 0x80};
         Append(rest, Filled(36, 't'));
         return rest;
     }()), 44},
    {"ShopOpened", &ReceiveCreatePersonalShop, Frame(0xC1, 0x3F, {0x02, 1}), 5},
    {"ShopClosed", &ReceiveDestroyPersonalShop, Frame(0xC1, 0x3F, {0x03, 1, 0x00, 0x81}), 7},
    {"ShopList", &ReceivePersonalShopItemList, Frame(0xC2, 0x3F, [] {
         Bytes rest{0x05, 1, 0x00, 0x81};
         Append(rest, Filled(46, 0));
         rest.push_back(1);
         Append(rest, {10, 0, 0, 0, 0, 0, 0, 0, 204});
         Append(rest, ItemBytes(1, 2));
         return rest;
     }()), 55},
    {"ShopPurchase", &ReceivePurchaseItem, Frame(0xC1, 0x3F, WithItem({0x06, 0, 0, 7, 20})), 8},
    {"ShopSold", &NotifySoldItem, Frame(0xC1, 0x3F, [] {
         Bytes rest{0x08, 204};
         Append(rest, Filled(10, 'b'));
         return rest;
     }()), 15},
    {"ShopPriceTypes", &ReceivePersonalShopPriceTypes, Frame(0xC1, 0x3F, {0x0A, 2, 1, 0, 2, 0}), 9},
    {"ShopTitleChange", &ReceiveShopTitleChange, Frame(0xC1, 0x3F, [] {
         Bytes rest{0x10, 0x00, 0x81};
         Append(rest, Filled(36, 't'));
         Append(rest, TextField("Obi", 10));
         return rest;
     }()), 52},
    {"PartyInvite", &ReceiveParty, Frame(0xC1, 0x40, {0x00, 0x81}), 5},
    {"PartyResult", &ReceivePartyResult, Frame(0xC1, 0x41, {2}), 4},
    {"PartyList", &ReceivePartyList, Frame(0xC1, 0x42, [] {
         Bytes rest{0, 1};
         Append(rest, TextField("Member", 10));
         Append(rest, {1, 2, 3, 4, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0});
         return rest;
     }()), 5},
    {"PartyLife", &ReceivePartyInfo, Frame(0xC1, 0x44, {1, 7}), 5},
    {"PartyPickUp", &ReceivePartyGetItem, Frame(0xC1, 0x47, {0x00, 0x81, 0, 0, 0, 1, 0, 1, 0, 0}), 13},
    {"GuildInvite", &ReceiveGuild, Frame(0xC1, 0x50, {0x00, 0x81}), 5},
    {"GuildResult", &ReceiveGuildResult, Frame(0xC1, 0x51, {1}), 4},
    {"GuildList", &ReceiveGuildList, Frame(0xC2, 0x52, [] {
         Bytes rest{0, 1, 0, 0, 5, 0, 0, 0, 0};
         Append(rest, TextField("Guild", 8));
         Append(rest, Filled(3, 0));
         Append(rest, TextField("M", 10));
         Append(rest, {1, 0x81, 0});
         return rest;
     }()), 24},
    {"GuildLeave", &ReceiveGuildLeave, Frame(0xC1, 0x53, {1}), 4},
    {"GuildCreateResult", &ReceiveCreateGuildResult, Frame(0xC1, 0x56, {2}), 4},
    {"GuildDeleted", &ReceiveDeleteGuildViewport, Frame(0xC1, 0x5D, {0x00, 0x81}), 5},
    {"GuildIds", &ReceiveGuildIDViewport, Frame(0xC2, 0x65, {1, 1, 1, 1, 1, 0x80, 1, 2, 0x00, 0x81, 0, 0, 0}), 17},
    {"GuildInfo", &ReceiveGuildInfo, Frame(0xC1, 0x66, [] {
         Bytes rest{0, 1, 1, 1, 1, 0};
         Append(rest, TextField("Union", 8));
         Append(rest, TextField("Guild", 8));
         Append(rest, Filled(32, 0x11));
         return rest;
     }()), 57},
    {"UnionOfPlayers", &ReceiveUnionViewportNotify, Frame(0xC2, 0x67, [] {
         Bytes rest{1, 0x00, 0x81, 0, 0, 1, 1, 1, 1, 3};
         Append(rest, TextField("Union", 8));
         Append(rest, Filled(3, 0));
         return rest;
     }()), 25},
    {"GuildAssign", &ReceiveGuildAssign, Frame(0xC1, 0xE1, {1, 1}), 5},
    {"GuildRelationship", &ReceiveGuildRelationShip, Frame(0xC1, 0xE5, {1, 1, 0x00, 0x81}), 7},
    {"GuildRelationshipResult", &ReceiveGuildRelationShipResult, Frame(0xC1, 0xE6, {1, 1, 1, 0x00, 0x81}), 8},
    {"UnionList", &ReceiveUnionList, Frame(0xC2, 0xE9, [] {
         Bytes rest{1, 1, 0, 0, 2};
         Append(rest, Filled(32, 0x21));
         Append(rest, TextField("Owls", 8));
         return rest;
     }()), 8},
    {"UnionRemoval", &ReceiveBanUnionGuildResult, Frame(0xC1, 0xEB, {1, 0, 0, 0}), 7},
    {"WarDeclared", &ReceiveDeclareWarResult, Frame(0xC1, 0x60, {1}), 4},
    {"WarChallenge", &ReceiveDeclareWar, Frame(0xC1, 0x61, [] {
         Bytes rest = TextField("Bears", 8);
         rest.push_back(1);
         return rest;
     }()), 12},
    {"WarBegin", &ReceiveGuildBeginWar, Frame(0xC1, 0x62, [] {
         Bytes rest = TextField("Bears", 8);
         Append(rest, {1, 2});
         return rest;
     }()), 13},
    {"WarScore", &ReceiveGuildWarScore, Frame(0xC1, 0x64, {3, 4}), 5},
    {"LuckyCoinsRegistered", &ReceiveRegistedLuckyCoin, Frame(0xC1, 0xBF, {0x0B, 5, 0, 0, 0}), 8},
    {"LuckyCoinRegistration", &ReceiveRegistLuckyCoin, Frame(0xC1, 0xBF, {0x0C, 1, 0, 0, 0, 6, 0, 0, 0}), 12},
    {"LuckyCoinExchange", &ReceiveRequestExChangeLuckyCoin, Frame(0xC1, 0xBF, {0x0D, 1}), 5},
    {"Fruit", &ReceiveUseStateItem, Frame(0xC1, 0x2C, {0, 3, 0, 4}), 7},
    {"HelperSettings", &ReceiveVaarHelperConfigurationData, Frame(0xC1, 0xAE, Filled(246, 0x11)), 249},
    {"HelperStatus", &ReceiveVaarHelperStatusUpdate, Frame(0xC1, 0xBF, {0x51, 1, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0}), 16},
    {"FriendList", &ReceiveFriendList, Frame(0xC1, 0xC0, [] {
         Bytes rest{0, 2, 50, 1};
         Append(rest, TextField("Ann", 10));
         rest.push_back(1);
         return rest;
     }()), 7},
    {"AddFriend", &ReceiveAddFriendResult, Frame(0xC1, 0xC1, [] {
         Bytes rest{1};
         Append(rest, TextField("Ann", 10));
         rest.push_back(1);
         return rest;
     }()), 15},
    {"FriendRequest", &ReceiveRequestAcceptAddFriend, Frame(0xC1, 0xC2, TextField("Ann", 10)), 13},
    {"DeleteFriend", &ReceiveDeleteFriendResult, Frame(0xC1, 0xC3, [] {
         Bytes rest{0};
         Append(rest, TextField("Ann", 10));
         return rest;
     }()), 14},
    {"FriendState", &ReceiveFriendStateChange, Frame(0xC1, 0xC4, [] {
         Bytes rest = TextField("Ann", 10);
         rest.push_back(252);
         return rest;
     }()), 14},
    {"LetterSent", &ReceiveLetterSendResult, Frame(0xC1, 0xC5, {1, 7, 0, 0, 0}), 8},
    {"Letter", &ReceiveLetter, Frame(0xC1, 0xC6, [] {
         Bytes rest = Filled(104, 'x');
         rest[0] = 0;
         rest.back() = 1;
         return rest;
     }()), 107},
    {"LetterText", &ReceiveLetterText, Frame(0xC1, 0xC7, Filled(50, 1)), 50},
    {"LetterDeleted", &ReceiveLetterDeleteResult, Frame(0xC1, 0xC8, {0, 1, 0}), 6},
    {"ChatRoom", &ReceiveCreateChatRoomResult, Frame(0xC1, 0xCA, [] {
         Bytes rest = Filled(32, 'c');
         rest.push_back(1);
         return rest;
     }()), 36},
    {"ChatInvite", &ReceiveChatRoomInviteResult, Frame(0xC1, 0xCB, {1, 1, 0, 0, 0}), 8},
    {"QuestHistory", &ReceiveQuestHistory, Frame(0xC1, 0xA0, {8, 0x55, 0x55}), 6},
    {"QuestState", &ReceiveQuestState, Frame(0xC1, 0xA1, {1, 0x0C}), 5},
    {"QuestResult", &ReceiveQuestResult, Frame(0xC1, 0xA2, {1, 0, 0x0C}), 6},
    {"QuestPrize", &ReceiveQuestPrize, Frame(0xC1, 0xA3, {0x00, 0x80, 200, 3}), 7},
    {"QuestKills", &ReceiveQuestMonKillInfo, Frame(0xC1, 0xA4, Filled(37, 1)), 40},
    {"QuestEtcList", &ReceiveQuestByEtcEPList, Frame(0xC1, 0xF6, {0x03, 0, 0, 1, 0, 5, 0, 0, 0}), 8},
    {"QuestNpcList", &ReceiveQuestByNPCEPList, Frame(0xC1, 0xF6, {0x0A, 0, 0, 1, 0, 5, 0, 0, 0}), 8},
    {"QuestStep", &ReceiveQuestQSSelSentence, Frame(0xC1, 0xF6, {0x0B, 5, 0, 0, 0}), 8},
    {"QuestRequestReward", &ReceiveQuestQSRequestReward, Frame(0xC1, 0xF6, [] {
         Bytes rest = Filled(149, 0);
         rest[0] = 0x0C;
         rest[5] = 3;
         return rest;
     }()), 152},
    {"QuestComplete", &ReceiveQuestCompleteResult, Frame(0xC1, 0xF6, {0x0D, 3, 0, 0, 0, 3}), 9},
    {"QuestGiveUp", &ReceiveQuestGiveUp, Frame(0xC1, 0xF6, {0x0F, 3, 0, 0, 0}), 8},
    {"QuestProgressList", &ReceiveProgressQuestList, Frame(0xC1, 0xF6, {0x1A, 1, 4, 0, 0, 0}), 5},
    {"FactionReward", &ReceiveReward, Frame(0xC1, 0xF8, {0x0A, 3}), 5},
    {"NpcDialogue", &ReceiveNPCDlgUIStart, Frame(0xC1, 0xF9, {0x01, 9, 0, 0, 0, 7, 0, 0, 0}), 12},
    {"AutoReset", &ReceiveAutoResetState, Frame(0xC1, 0x58, {1, 1, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0}), 17},
    {"BossHealth", &ReceiveBossHealth, Frame(0xC1, 0xDD, {0x01, 0x01, 125}), 6},
    {"LevelAndResets", &ReceivePlayerLevelAndResets, Frame(0xC1, 0xE0, {0x00, 0x81, 1, 0, 2, 0}), 9},
    {"HeroResets", &ReceiveHeroResetCount, Frame(0xC1, 0xFE, {3, 0}), 5},
    {"LevelUpPoints", &ReceiveLevelUpPoints, Frame(0xC1, 0xDF, {0, 9, 0, 0, 0}), 8},
    {"EntryLevels", &ReceiveEventEntryLevels, Frame(0xC1, 0xF0, {0, 1, 3, 1, 0, 0, 10, 0, 80, 0, 0, 0, 0, 0}), 17},
    {"InvasionCounter", &ReceiveInvasionCounter, Frame(0xC1, 0xFD, {0, 7, 1, 5, 0, 3, 0, 9, 0}), 12},
    {"JewelBank", &ReceiveJewelBank, Frame(0xC1, 0xFA, {0, 1, 14, 13, 0, 1, 12, 30, 0, 0x10, 0x27, 0, 0}), 16},
    {"DropListPage", &ReceiveMonsterDropListPage, Frame(0xC2, 0xF9, {44, 0, 0, 1, 1, 0, 1, 1, 2, 0, 0x10, 0x27, 0, 0}), 18},
    {"CombatStats", &ReceiveServerCombatStats, Frame(0xC2, 0xFF, Filled(76, 1)), 80},
    {"RateBonuses", &ReceiveServerRateBonuses, Frame(0xC2, 0xEF, Filled(8, 1)), 12},
};

INSTANTIATE_TEST_SUITE_P(Cases, FeatureCutFramesTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
