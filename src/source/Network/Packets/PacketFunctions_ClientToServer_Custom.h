#pragma once
// The game server's newer requests: sign-in, ticket sign-in, account
// registration, the latency ping and the requests of the newer features.
// Used on the game connection's request object:
// PacketFunctions_ClientToServer_Custom(*connection.ToGameServer()).
// These write no packet log line; a request whose builder refuses sends
// nothing. The newer features' requests are defined in CustomRequests.cpp.

#include <cstdint>
#include <string_view>

#include "Network/Packets/InvasionHunterRanking.h"

class PacketFunctions_ClientToServer;

namespace GameLogic::Items {
enum class JewelBankOperation : std::uint8_t;
}

namespace vaar::net::packets {
enum class DudeFaction : std::uint8_t;
}

class PacketFunctions_ClientToServer_Custom {
public:
    static constexpr int kAccountNameTooLongBox = 22;
    static constexpr int kPasswordTooLongBox = 21;

    explicit PacketFunctions_ClientToServer_Custom(std::int32_t handle = -1) : m_handle(handle) {}
    explicit PacketFunctions_ClientToServer_Custom(const PacketFunctions_ClientToServer& requests);

    [[nodiscard]] std::int32_t GetHandle() const { return m_handle; }

    /// Signs in with account and password (wide texts); `version` points at
    /// the 5 client version bytes, `serial` at the 16 serial bytes. A name
    /// or password too long for its field is refused with a console line
    /// and the login message box; the password is never logged, and every
    /// copy of it made here is wiped. False when nothing was sent (refused,
    /// no cipher keys configured, unknown connection).
    bool SendLogin(const wchar_t* accountName, const wchar_t* password, const std::uint8_t* version,
                   const std::uint8_t* serial) const;
    /// False when nothing was sent (bad ticket, null version or serial,
    /// unknown connection).
    bool SendLoginWithTicket(std::string_view ticket, const std::uint8_t* version, const std::uint8_t* serial) const;
    bool SendRegisterAccountRequest(std::string_view accountName, std::string_view password,
                                    std::string_view email) const;
    void SendClientPing(std::uint32_t value) const;

    /// `stats` points at five values: strength, agility, vitality, energy,
    /// command. Null sends nothing.
    void SendAutoResetRequest(std::uint8_t automatic, const std::uint16_t* stats) const;
    void SendStatAddRequest(const std::uint16_t* stats) const;
    void SendJewelBankTransferRequest(GameLogic::Items::JewelBankOperation operation, std::uint8_t jewelKind,
                                      std::uint16_t count, std::uint8_t slot) const;
    void SendQuestChainClaimRequest(std::uint8_t value) const;
    void SendResetRewardsStateRequest() const;
    void SendEventTimersRequest() const;
    void SendEventEntryLevelsRequest() const;
    void SendFreeCameraPositionUpdate(std::uint8_t x, std::uint8_t y) const;

    void SendInspectRequest(std::uint16_t playerIndex) const;
    void SendVoteClaimRequest(std::uint8_t site) const;
    void SendJewelShopBuyRequest(std::uint8_t productIndex) const;
    void SendItemUpgradeChanceRequest(std::uint8_t jewelSlot, std::uint8_t targetSlot) const;
    void SendItemStackSplitRequest(std::uint8_t slot, std::uint8_t amount) const;
    void SendMonsterDropListRequest(std::uint16_t monsterType) const;
    void SendRouletteSpinRequest(std::uint8_t kind) const;

    /// Nothing for a null text or one that is only white space.
    void SendBugReportRequest(const wchar_t* text) const;
    void SendDudeFactionJoinRequest(vaar::net::packets::DudeFaction faction) const;
    void SendDudeFactionRewardRequest(vaar::net::packets::DudeFaction faction) const;
    /// Nothing for a layout of more than 8192 bytes.
    void SendHudLayoutSave(std::string_view layout) const;
    void SendInvasionHunterRankingRequest(Network::InvasionHunterRanking::Board board) const;
    void SendPartyFinderListRequest() const;
    /// Nothing when either text is 256 bytes or longer.
    void SendPartyFinderCreateRequest(std::string_view partyName, std::string_view code) const;
    void SendPartyFinderJoinRequest(std::string_view partyName, std::string_view code) const;

    /// Bytes the caller built, sent unchanged; nothing for a null pointer or
    /// a length below 1.
    void SendCashPointQrRequest(const std::uint8_t* bytes, std::int32_t length) const;
    void SendMarketRequest(const std::uint8_t* bytes, std::int32_t length) const;

private:
    std::int32_t m_handle;
};
