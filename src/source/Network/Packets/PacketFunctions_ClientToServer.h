#pragma once
// Requests to the game server, sent on the connection named by the handle
// this object holds. The object holds nothing else: a connection makes it
// when it registers and sets the handle to its own (-1 until then). The
// newer requests are in PacketFunctions_ClientToServer_Custom, used on the
// same object.
//
// Texts arrive as zero-terminated UTF-16 (null: empty) and go out as UTF-8,
// cut at their field's width. Object numbers (players, NPCs, monsters,
// dropped items) and skills are sent big-endian where the layout says so.
// Requests whose length grows with a text or byte block refuse content that
// would not fit their frame: nothing is sent and a warning names the request.
// The definitions are split by request group (ItemRequests.cpp,
// MovementRequests.cpp, SocialRequests.cpp, CastleSiegeRequests.cpp,
// EventRequests.cpp, CashShopRequests.cpp).

#include <cstddef>
#include <cstdint>

#include "Network/Packets/RequestValues.h"

enum class LogOutType : std::uint8_t {
    LeaveGame = 0,
    BackToCharacterSelection = 1,
    BackToServerSelection = 2,
};

class PacketFunctions_ClientToServer {
public:
    explicit PacketFunctions_ClientToServer(std::int32_t handle = -1) : m_handle(handle) {}

    [[nodiscard]] std::int32_t GetHandle() const { return m_handle; }
    void SetHandle(std::int32_t handle) { m_handle = handle; }

    /// The older login layouts: name and password bytes are written as given.
    void SendLoginLongPassword(const std::uint8_t* name, std::size_t nameLength, const std::uint8_t* password,
                               std::size_t passwordLength, std::uint32_t tick, const std::uint8_t* version,
                               std::size_t versionLength, const std::uint8_t* serial, std::size_t serialLength) const;
    void SendLoginShortPassword(const std::uint8_t* name, std::size_t nameLength, const std::uint8_t* password,
                                std::size_t passwordLength, std::uint32_t tick, const std::uint8_t* version,
                                std::size_t versionLength, const std::uint8_t* serial, std::size_t serialLength) const;
    void SendLogin075(const std::uint8_t* name, std::size_t nameLength, const std::uint8_t* password,
                      std::size_t passwordLength, std::uint32_t tick, const std::uint8_t* version,
                      std::size_t versionLength, const std::uint8_t* serial, std::size_t serialLength) const;
    void SendLogOut(LogOutType type) const;
    void SendGameServerChannelRequest(std::uint8_t channel) const;
    /// Account and character come already scrambled, 10 bytes each.
    void SendServerChangeAuthentication(const std::uint8_t* account, std::size_t accountLength,
                                        const std::uint8_t* character, std::size_t characterLength,
                                        std::uint32_t code1, std::uint32_t code2, std::uint32_t code3,
                                        std::uint32_t code4, std::uint32_t tick, const std::uint8_t* version,
                                        std::size_t versionLength, const std::uint8_t* serial,
                                        std::size_t serialLength) const;
    void SendRequestCharacterList(std::uint8_t language) const;
    void SendPingResponse() const;

    // Items and NPCs.
    void SendPickupItemRequest(std::uint16_t itemNumber) const;
    void SendPickupItemRequest075(std::uint16_t itemNumber) const;
    void SendDropItemRequest(std::uint8_t x, std::uint8_t y, std::uint8_t slot) const;
    void SendItemMoveRequest(ItemStorageKind fromStorage, std::uint8_t fromSlot, const std::uint8_t* item,
                             std::size_t itemLength, ItemStorageKind toStorage, std::uint8_t toSlot) const;
    void SendItemMoveRequestExtended(ItemStorageKind fromStorage, std::uint8_t fromSlot, ItemStorageKind toStorage,
                                     std::uint8_t toSlot) const;
    void SendConsumeItemRequest(std::uint8_t slot, std::uint8_t targetSlot, FruitUsage usage) const;
    void SendConsumeItemRequest075(std::uint8_t slot, std::uint8_t targetSlot) const;
    void SendInventoryRequest() const;
    void SendInventoryItemEquipRequest(std::uint8_t first, std::uint8_t second) const;
    void SendTalkToNpcRequest(std::uint16_t npcNumber) const;
    void SendCloseNpcRequest() const;
    void SendBuyItemFromNpcRequest(std::uint8_t shopSlot) const;
    void SendSellItemToNpcRequest(std::uint8_t slot) const;
    /// Slot 255 repairs everything at once.
    void SendRepairItemRequest(std::uint8_t slot, std::uint8_t flag) const;
    void SendItemRepair(std::uint8_t slot, std::uint8_t flag) const;

    // Personal shop.
    void SendPlayerShopSetItemPrice(std::uint8_t slot, std::uint32_t price) const;
    void SendPlayerShopOpen(const char16_t* shopName) const;
    void SendPlayerShopClose() const;
    void SendPlayerShopItemListRequest(std::uint16_t ownerNumber, const char16_t* ownerName) const;
    void SendPlayerShopItemBuyRequest(std::uint16_t ownerNumber, const char16_t* ownerName, std::uint8_t slot) const;
    void SendPlayerShopCloseOther(std::uint16_t ownerNumber, const char16_t* ownerName) const;
    void SendPlayerShopSetItemPriceExtended(std::uint32_t amount, std::uint16_t firstCurrencyValue,
                                            std::uint16_t secondCurrencyValue, std::uint8_t slot) const;

    // Vault.
    void SendVaultMoveMoneyRequest(VaultMoneyMoveDirection direction, std::uint32_t amount) const;
    void SendVaultClosed() const;
    void SendUnlockVault(std::uint16_t pin, const char16_t* password) const;
    void SendSetVaultPin(std::uint16_t pin, const char16_t* password) const;
    void SendRemoveVaultPin(const char16_t* password) const;

    // Trade.
    void SendTradeRequest(std::uint16_t playerNumber) const;
    void SendTradeRequestResponse(std::uint8_t accept) const;
    void SendSetTradeMoney(std::uint32_t amount) const;
    void SendTradeButtonStateChange(TradeButtonState state) const;
    void SendTradeCancel() const;

    // Crafting.
    void SendChaosMachineMixRequest(ChaosMachineMixType mixType, std::uint8_t value) const;
    void SendCraftingDialogCloseRequest() const;
    void SendRevuvJewelMixRequest(MixType mixType, ItemType jewelType, StackSize stackSize,
                                  std::uint8_t stackIndex) const;

    // Movement. The walk path is packed by the caller, two directions a byte.
    void SendWalkRequest(std::uint8_t x, std::uint8_t y, std::uint8_t stepCount, std::uint8_t firstDirection,
                         const std::uint8_t* path, std::size_t pathLength) const;
    void SendWalkRequest075(std::uint8_t x, std::uint8_t y, std::uint8_t stepCount, std::uint8_t firstDirection,
                            const std::uint8_t* path, std::size_t pathLength) const;
    void SendInstantMoveRequest(std::uint8_t x, std::uint8_t y) const;
    void SendAnimationRequest(std::uint8_t direction, std::uint8_t action) const;
    void SendEnterGateRequest(std::uint16_t gate, std::uint8_t x, std::uint8_t y) const;
    void SendEnterGateRequest075(std::uint8_t gate, std::uint8_t x, std::uint8_t y) const;
    void SendTeleportTarget(std::uint16_t memberNumber, std::uint8_t x, std::uint8_t y) const;
    void SendWarpCommandRequest(std::uint32_t commandKey, std::uint16_t warpTarget) const;
    void SendClientReadyAfterMapChange() const;

    // Combat and skills.
    void SendHitRequest(std::uint16_t target, std::uint8_t action, std::uint8_t direction) const;
    void SendTargetedSkill(std::uint16_t skill, std::uint16_t target) const;
    void SendTargetedSkill075(std::uint8_t skill, std::uint16_t target) const;
    void SendTargetedSkill095(std::uint8_t skill, std::uint16_t target) const;
    void SendMagicEffectCancelRequest(std::uint16_t skill, std::uint16_t target) const;
    void SendAreaSkill(std::uint16_t skill, std::uint8_t x, std::uint8_t y, std::uint8_t rotation,
                       std::uint16_t target, std::uint8_t counter) const;
    void SendAreaSkill075(std::uint8_t skill, std::uint8_t x, std::uint8_t y, std::uint8_t rotation) const;
    void SendAreaSkill095(std::uint8_t skill, std::uint8_t x, std::uint8_t y, std::uint8_t rotation) const;
    void SendRageAttackRequest(std::uint16_t skill, std::uint16_t target) const;
    void SendRageAttackRangeRequest(std::uint16_t skill, std::uint16_t target) const;

    // Character.
    void SendCreateCharacter(const char16_t* name, CharacterClassNumber classNumber) const;
    void SendDeleteCharacter(const char16_t* name, const char16_t* confirmation) const;
    void SendSelectCharacter(const char16_t* name) const;
    void SendFocusCharacter(const char16_t* name) const;
    void SendCharacterRenameRequest(const char16_t* name, const char16_t* newName) const;
    void SendIncreaseCharacterStatPoint(CharacterStatAttribute attribute) const;
    /// The second value is not sent: its field stays zero.
    void SendAddMasterSkillPoint(std::uint16_t skill, std::uint16_t unused) const;
    void SendResetCharacterPointRequest() const;
    void SendSaveKeyConfiguration(const std::uint8_t* bytes, std::size_t count) const;

    // Pets and the hunting helper.
    void SendPetCommandRequest(PetType pet, PetCommandMode mode, std::uint16_t target) const;
    void SendPetInfoRequest(PetType pet, StorageType storage, std::uint8_t slot) const;
    void SendVaarHelperStatusChangeRequest(std::uint8_t stop) const;
    /// At most 257 settings bytes; the rest of the field stays zero.
    void SendVaarHelperSaveDataRequest(const std::uint8_t* bytes, std::size_t count) const;

    // Chat and commands.
    void SendPublicChatMessage(const char16_t* ownName, const char16_t* text) const;
    void SendWhisperMessage(const char16_t* recipient, const char16_t* text) const;
    void SendChatCommandListRequest() const;
    void SendDiscordIntegrationInfoRequest() const;
    void SendDiscordLinkCodeRequest() const;
    void SendDiscordUnlinkRequest() const;

    // Party.
    void SendPartyInviteRequest(std::uint16_t playerNumber) const;
    void SendPartyInviteResponse(std::uint8_t accept, std::uint16_t inviterNumber) const;
    void SendPartyListRequest() const;
    void SendPartyPlayerKickRequest(std::uint8_t memberIndex) const;

    // Guild.
    void SendGuildJoinRequest(std::uint16_t masterNumber) const;
    void SendGuildJoinResponse(std::uint8_t accept, std::uint16_t playerNumber) const;
    void SendGuildListRequest() const;
    void SendGuildKickPlayerRequest(const char16_t* memberName, const char16_t* password) const;
    void SendGuildMasterAnswer(std::uint8_t goOn) const;
    void SendGuildCreateRequest(const char16_t* guildName, const std::uint8_t* mark, std::size_t markLength) const;
    void SendGuildCreateRequest075(const char16_t* guildName, const std::uint8_t* mark, std::size_t markLength) const;
    void SendCancelGuildCreation() const;
    void SendGuildWarResponse(std::uint8_t accept) const;
    void SendGuildInfoRequest(std::uint32_t guildNumber) const;
    /// Only the low byte of `kind` is sent.
    void SendGuildRoleAssignRequest(std::uint32_t kind, const char16_t* memberName, std::uint8_t role) const;
    void SendGuildTypeChangeRequest(std::uint8_t guildType) const;
    void SendGuildRelationshipChangeRequest(GuildRelationshipType relationship, GuildRequestType request,
                                            std::uint16_t otherMasterNumber) const;
    void SendGuildRelationshipChangeResponse(GuildRelationshipType relationship, GuildRequestType request,
                                             std::uint8_t accept, std::uint16_t askingMasterNumber) const;
    void SendRequestAllianceList() const;
    void SendRemoveAllianceGuildRequest(const char16_t* guildName) const;

    // Friends, letters and chat rooms.
    void SendFriendListRequest() const;
    void SendFriendAddRequest(const char16_t* name) const;
    void SendFriendAddResponse(std::uint8_t accept, const char16_t* name) const;
    void SendFriendDelete(const char16_t* name) const;
    void SendSetFriendOnlineState(std::uint8_t state) const;
    void SendLetterSendRequest(std::uint32_t letterNumber, const char16_t* recipient, const char16_t* title,
                               std::uint8_t view, std::uint8_t pose, std::uint16_t messageLength,
                               const char16_t* message) const;
    void SendLetterReadRequest(std::uint16_t letterIndex) const;
    void SendLetterDeleteRequest(std::uint16_t letterIndex) const;
    void SendLetterListRequest() const;
    void SendChatRoomCreateRequest(const char16_t* friendName) const;
    void SendChatRoomInvitationRequest(const char16_t* friendName, std::uint16_t room, std::uint32_t ticket) const;

    // Duel.
    void SendDuelStartRequest(std::uint16_t opponentNumber, const char16_t* opponentName) const;
    void SendDuelStartResponse(std::uint8_t accept, std::uint16_t challengerNumber,
                               const char16_t* challengerName) const;
    void SendDuelStopRequest() const;
    void SendDuelChannelJoinRequest(std::uint8_t channel) const;
    void SendDuelChannelQuitRequest(std::uint8_t channel) const;

    // Castle siege.
    void SendCastleSiegeStatusRequest() const;
    void SendCastleSiegeRegistrationRequest() const;
    void SendCastleSiegeUnregisterRequest(std::uint8_t giveUp) const;
    void SendCastleSiegeRegistrationStateRequest() const;
    void SendCastleSiegeMarkRegistration(std::uint8_t slot) const;
    void SendCastleSiegeDefenseBuyRequest(std::uint32_t npcType, std::uint32_t npcIndex) const;
    void SendCastleSiegeDefenseRepairRequest(std::uint32_t npcType, std::uint32_t npcIndex) const;
    void SendCastleSiegeDefenseUpgradeRequest(std::uint32_t npcType, std::uint32_t npcIndex, std::uint32_t kind,
                                              std::uint32_t value) const;
    void SendCastleSiegeTaxInfoRequest() const;
    void SendCastleSiegeTaxChangeRequest(CastleSiegeTaxType taxType, std::uint32_t value) const;
    void SendCastleSiegeTaxMoneyWithdraw(std::uint32_t amount) const;
    void SendToggleCastleGateRequest(std::uint8_t open, std::uint16_t gateNumber) const;
    void SendCastleGuildCommand(std::uint8_t team, std::uint8_t x, std::uint8_t y,
                                CastleSiegeGuildCommandType command) const;
    void SendCastleSiegeHuntingZoneEntranceSetting(std::uint8_t publicEntrance) const;
    void SendCastleSiegeGateListRequest() const;
    void SendCastleSiegeStatueListRequest() const;
    void SendCastleSiegeRegisteredGuildsListRequest() const;
    void SendCastleOwnerListRequest() const;
    void SendFireCatapultRequest(std::uint16_t catapultNumber, std::uint8_t zone) const;
    void SendWeaponExplosionRequest(std::uint16_t catapultNumber) const;
    void SendGuildLogoOfCastleOwnerRequest() const;
    void SendCastleSiegeHuntingZoneEnterRequest(std::uint32_t fee) const;

    // World events and event NPCs.
    void SendDizovezInfoRequest() const;
    void SendDizovezContractRequest(std::uint16_t altarNumber) const;
    void SendDizovezChaosRateBenefitRequest() const;
    void SendRequestD000() const;
    void SendWhiteAngelItemRequest() const;
    void SendEnterOnWerewolfRequest() const;
    void SendEnterOnGatekeeperRequest() const;
    void SendLeoHelperItemRequest() const;
    void SendMoveToRizavuBySnowmanRequest() const;
    void SendSantaClausItemRequest() const;
    void SendRevuzuzInfoRequest() const;
    void SendRevuzuzEnterRequest() const;
    void SendRivazivStateInfoRequest() const;
    void SendServerImmigrationRequest(const char16_t* text) const;
    void SendLuckyNumberRequest(const char16_t* first, const char16_t* second, const char16_t* third) const;

    // Mini-games, coins and chips.
    void SendRaduzIvovudEnterRequest(std::uint8_t level, std::uint8_t slot) const;
    void SendMiniGameOpeningStateRequest(MiniGameType game, std::uint8_t levelOrCount) const;
    void SendEventChipRegistrationRequest(std::uint8_t kind, std::uint8_t slot) const;
    void SendVaartoNumberRequest() const;
    void SendEventChipExitDialog() const;
    void SendEventChipExchangeRequest(std::uint8_t value) const;
    void SendDederUvoverEnterRequest(std::uint8_t level, std::uint8_t slot) const;
    void SendMiniGameEventCountRequest(MiniGameType game) const;
    void SendVuzavUdurozEnterRequest(std::uint8_t level, std::uint8_t slot) const;
    void SendVuzavUdurozPositionSet(std::uint8_t x, std::uint8_t y) const;
    void SendDoveruduZavodeEnterRequest(std::uint8_t level, std::uint8_t slot) const;
    void SendDoveruduZavodeSkillRequest(std::uint16_t skill, std::uint16_t target, std::uint8_t value) const;
    void SendDoveruduZavodeRewardRequest() const;
    void SendLuckyCoinCountRequest() const;
    void SendLuckyCoinRegistrationRequest() const;
    void SendLuckyCoinExchangeRequest(std::uint32_t coins) const;
    void SendZivudezevizoEnterRequest(std::uint8_t slot) const;
    void SendEnterMarketPlaceRequest() const;
    void SendEnterVizaroGuardianEvent(std::uint8_t value) const;

    // Quests and dude factions.
    void SendLegacyQuestStateRequest() const;
    void SendLegacyQuestStateSetRequest(std::uint8_t questIndex, LegacyQuestState state) const;
    void SendQuestSelectRequest(std::uint16_t number, std::uint16_t group, std::uint8_t answer) const;
    void SendQuestProceedRequest(std::uint16_t number, std::uint16_t group, QuestProceedAction action) const;
    void SendQuestCompletionRequest(std::uint16_t number, std::uint16_t group) const;
    void SendQuestCancelRequest(std::uint16_t number, std::uint16_t group) const;
    void SendQuestClientActionRequest(std::uint16_t number, std::uint16_t group) const;
    void SendActiveQuestListRequest() const;
    void SendQuestStateRequest(std::uint16_t number, std::uint16_t group) const;
    void SendEventQuestStateListRequest() const;
    void SendAvailableQuestsRequest() const;
    void SendNpcBuffRequest() const;
    void SendDudeJoinRequest(DudeType faction) const;
    void SendDudeLeaveRequest() const;
    void SendDudeRewardRequest(DudeType faction) const;
    void SendDudeRankingRequest() const;

    // Cash shop. A product is named by three sequence numbers, an item code
    // and a fifth value, passed through unchanged.
    void SendCashShopPointInfoRequest() const;
    void SendCashShopOpenState(std::uint8_t closing) const;
    void SendCashShopItemBuyRequest(std::uint32_t sequence1, std::uint32_t sequence2, std::uint32_t sequence3,
                                    std::uint16_t itemCode, std::uint32_t fifthValue, std::uint8_t value) const;
    void SendCashShopItemGiftRequest(std::uint32_t sequence1, std::uint32_t sequence2, std::uint32_t sequence3,
                                     std::uint16_t itemCode, std::uint32_t fifthValue, std::uint8_t value,
                                     const char16_t* recipient, const char16_t* message) const;
    void SendCashShopStorageListRequest(std::uint32_t page, std::uint8_t storageCode) const;
    void SendCashShopDeleteStorageItemRequest(std::uint32_t storageSequence, std::uint32_t itemSequence,
                                              std::uint8_t itemKind) const;
    void SendCashShopStorageItemConsumeRequest(std::uint32_t storageSequence, std::uint32_t itemSequence,
                                               std::uint16_t itemCode, std::uint8_t itemKind) const;
    void SendCashShopEventItemListRequest(std::uint32_t category) const;

private:
    std::int32_t m_handle;
};
