// The game server's newer requests: frames built in place, by the game
// logic, by the custom message builders and by the caller, byte for byte;
// and the cases in which they send nothing. None writes a packet log line.

#include <string>

#include "GameLogic/Items/ItemRequests.h"
#include "Network/Packets/CustomMessages.h"
#include "Network/Packets/PacketFunctions_ClientToServer_Custom.h"
#include "Network/Packets/RequestCases.h"

namespace vaar::test {
namespace {

using GameLogic::Items::JewelBankOperation;
using Network::InvasionHunterRanking::Board;
using vaar::net::packets::DudeFaction;

const std::uint16_t kStats[5] = {1, 2, 3, 4, 5};
const std::uint16_t kLargestStats[5] = {0xFFFF, 0x8000, 0x7FFF, 0x0100, 0};
const std::uint8_t kCallerFrame[] = {0xC1, 0x05, 0xF9, 0x01, 0x07};
const std::string kLayout8192(8192, 'L');
const std::string kLayout8193(8193, 'L');
const std::string k255Bytes(255, 'p');
const std::string k256Bytes(256, 'p');

INSTANTIATE_TEST_SUITE_P(
    BuiltHere, RequestFrameTest,
    ::testing::Values(
        RequestCase{"AutoResetRequest_FlagNineWritesOne", VAAR_CUSTOM(SendAutoResetRequest(9, kStats)),
                    {0xC1, 0x0F, 0x58, 0x01, 1, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0}, false},
        RequestCase{"AutoResetRequest_Off", VAAR_CUSTOM(SendAutoResetRequest(0, kLargestStats)),
                    {0xC1, 0x0F, 0x58, 0x01, 0, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F, 0x00, 0x01, 0, 0}, false},
        RequestCase{"StatAddRequest", VAAR_CUSTOM(SendStatAddRequest(kStats)),
                    {0xC1, 0x0E, 0x58, 0x02, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0}, false},
        RequestCase{"JewelBankTransferRequest",
                    VAAR_CUSTOM(SendJewelBankTransferRequest(JewelBankOperation::Withdraw, 14, 0x0102, 20)),
                    {0xC1, 0x08, 0xFA, 1, 14, 0x02, 0x01, 20}, false},
        RequestCase{"JewelBankTransferRequest_DepositSlot",
                    VAAR_CUSTOM(SendJewelBankTransferRequest(JewelBankOperation::DepositSlot, 0, 0xFFFF, 255)),
                    {0xC1, 0x08, 0xFA, 3, 0, 0xFF, 0xFF, 255}, false},
        RequestCase{"QuestChainClaimRequest", VAAR_CUSTOM(SendQuestChainClaimRequest(3)),
                    {0xC1, 0x05, 0xEE, 0x01, 3}, false},
        RequestCase{"ResetRewardsStateRequest", VAAR_CUSTOM(SendResetRewardsStateRequest()),
                    {0xC1, 0x04, 0xCE, 0x00}, false},
        RequestCase{"EventTimersRequest", VAAR_CUSTOM(SendEventTimersRequest()), {0xC1, 0x04, 0xF4, 0x00}, false},
        RequestCase{"EventEntryLevelsRequest", VAAR_CUSTOM(SendEventEntryLevelsRequest()), {0xC1, 0x03, 0xF0},
                    false},
        RequestCase{"FreeCameraPositionUpdate", VAAR_CUSTOM(SendFreeCameraPositionUpdate(255, 0)),
                    {0xC1, 0x05, 0xE7, 255, 0}, false}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    FromTheGameLogic, RequestFrameTest,
    ::testing::Values(
        RequestCase{"InspectRequest", VAAR_CUSTOM(SendInspectRequest(0x0102)), {0xC1, 0x06, 0xCF, 0x00, 0x01, 0x02},
                    false},
        RequestCase{"InspectRequest_LargestIndex", VAAR_CUSTOM(SendInspectRequest(0xFFFF)),
                    {0xC1, 0x06, 0xCF, 0x00, 0xFF, 0xFF}, false},
        RequestCase{"VoteClaimRequest", VAAR_CUSTOM(SendVoteClaimRequest(3)), {0xC1, 0x05, 0xD3, 0x00, 3}, false},
        RequestCase{"JewelShopBuyRequest", VAAR_CUSTOM(SendJewelShopBuyRequest(255)), {0xC1, 0x05, 0xCC, 0x01, 255},
                    false},
        RequestCase{"ItemUpgradeChanceRequest", VAAR_CUSTOM(SendItemUpgradeChanceRequest(12, 13)),
                    {0xC1, 0x06, 0xEA, 0x00, 12, 13}, false},
        RequestCase{"ItemStackSplitRequest", VAAR_CUSTOM(SendItemStackSplitRequest(12, 5)),
                    {0xC1, 0x06, 0xEA, 0x02, 12, 5}, false},
        RequestCase{"MonsterDropListRequest", VAAR_CUSTOM(SendMonsterDropListRequest(0x0102)),
                    {0xC1, 0x05, 0xFB, 0x02, 0x01}, false},
        RequestCase{"MonsterDropListRequest_LargestType", VAAR_CUSTOM(SendMonsterDropListRequest(0xFFFF)),
                    {0xC1, 0x05, 0xFB, 0xFF, 0xFF}, false},
        RequestCase{"RouletteSpinRequest", VAAR_CUSTOM(SendRouletteSpinRequest(2)), {0xC1, 0x05, 0xED, 0x01, 2},
                    false}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    FromTheCustomBuilders, RequestFrameTest,
    ::testing::Values(
        RequestCase{"BugReportRequest_Trimmed", VAAR_CUSTOM(SendBugReportRequest(L"  broken \u00E9 \n")),
                    Concat({{0xC2, 0x00, 0x0D, 0xEF}, Text("broken \xC3\xA9")}), false},
        RequestCase{"DudeFactionJoinRequest", VAAR_CUSTOM(SendDudeFactionJoinRequest(DudeFaction::Ziziru)),
                    {0xC1, 0x05, 0xF8, 0x01, 2}, false},
        RequestCase{"DudeFactionRewardRequest", VAAR_CUSTOM(SendDudeFactionRewardRequest(DudeFaction::Vovizoz)),
                    {0xC1, 0x05, 0xF8, 0x09, 1}, false},
        RequestCase{"HudLayoutSave", VAAR_CUSTOM(SendHudLayoutSave("ab")), {0xC2, 0x00, 0x07, 0x8C, 0x00, 'a', 'b'},
                    false},
        RequestCase{"HudLayoutSave_LargestLayout", VAAR_CUSTOM(SendHudLayoutSave(kLayout8192)),
                    Concat({{0xC2, 0x20, 0x05, 0x8C, 0x00}, Text(kLayout8192)}), false},
        RequestCase{"InvasionHunterRankingRequest", VAAR_CUSTOM(SendInvasionHunterRankingRequest(Board::Ridavo)),
                    {0xC1, 0x05, 0xCD, 0x03, 8}, false},
        RequestCase{"PartyFinderListRequest", VAAR_CUSTOM(SendPartyFinderListRequest()),
                    {0xC2, 0x00, 0x05, 0x8D, 0x00}, false},
        RequestCase{"PartyFinderCreateRequest", VAAR_CUSTOM(SendPartyFinderCreateRequest("Party", "1234")),
                    Concat({{0xC2, 0x00, 0x10, 0x8D, 0x01, 5}, Text("Party"), {4}, Text("1234")}), false},
        RequestCase{"PartyFinderCreateRequest_LongestName", VAAR_CUSTOM(SendPartyFinderCreateRequest(k255Bytes, "")),
                    Concat({{0xC2, 0x01, 0x06, 0x8D, 0x01, 255}, Text(k255Bytes), {0}}), false},
        RequestCase{"PartyFinderJoinRequest_EmptyCode", VAAR_CUSTOM(SendPartyFinderJoinRequest("P", "")),
                    {0xC2, 0x00, 0x08, 0x8D, 0x02, 1, 'P', 0}, false}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    FromTheCaller, RequestFrameTest,
    ::testing::Values(RequestCase{"CashPointQrRequest", VAAR_CUSTOM(SendCashPointQrRequest(kCallerFrame, 5)),
                                  Bytes(kCallerFrame, kCallerFrame + 5), false},
                      RequestCase{"MarketRequest_TheGivenLength", VAAR_CUSTOM(SendMarketRequest(kCallerFrame, 3)),
                                  Bytes(kCallerFrame, kCallerFrame + 3), false}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    NotSent, RefusedRequestTest,
    ::testing::Values(
        RefusedCase{"AutoResetRequestWithoutValues", VAAR_CUSTOM(SendAutoResetRequest(1, nullptr))},
        RefusedCase{"StatAddRequestWithoutValues", VAAR_CUSTOM(SendStatAddRequest(nullptr))},
        RefusedCase{"BugReportOfNoText", VAAR_CUSTOM(SendBugReportRequest(nullptr))},
        RefusedCase{"BugReportOfWhiteSpace", VAAR_CUSTOM(SendBugReportRequest(L" \t\r\n "))},
        RefusedCase{"HudLayoutOf8193Bytes", VAAR_CUSTOM(SendHudLayoutSave(kLayout8193))},
        RefusedCase{"PartyFinderCreateWith256ByteName", VAAR_CUSTOM(SendPartyFinderCreateRequest(k256Bytes, "1"))},
        RefusedCase{"PartyFinderJoinWith256ByteCode", VAAR_CUSTOM(SendPartyFinderJoinRequest("P", k256Bytes))},
        RefusedCase{"CashPointQrWithoutBytes", VAAR_CUSTOM(SendCashPointQrRequest(nullptr, 5))},
        RefusedCase{"CashPointQrOfLengthZero", VAAR_CUSTOM(SendCashPointQrRequest(kCallerFrame, 0))},
        RefusedCase{"MarketOfLengthZero", VAAR_CUSTOM(SendMarketRequest(kCallerFrame, 0))},
        RefusedCase{"MarketOfNegativeLength", VAAR_CUSTOM(SendMarketRequest(kCallerFrame, -1))}),
    CaseName<RefusedCase>);

}  // namespace
}  // namespace vaar::test
