// Castle siege, world event, mini-game, quest and dude faction requests, byte
// for byte.

#include <string>

#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Packets/RequestCases.h"

namespace vaar::test {
namespace {

const std::u16string k251Units(251, u'i');
const std::u16string k252Units(252, u'i');

INSTANTIATE_TEST_SUITE_P(
    CastleSiege, RequestFrameTest,
    ::testing::Values(
        RequestCase{"CastleSiegeStatusRequest", VAAR_GAME(SendCastleSiegeStatusRequest()), {0xC1, 0x04, 0xB2, 0x00}},
        RequestCase{"CastleSiegeRegistrationRequest", VAAR_GAME(SendCastleSiegeRegistrationRequest()),
                    {0xC1, 0x04, 0xB2, 0x01}},
        RequestCase{"CastleSiegeUnregisterRequest", VAAR_GAME(SendCastleSiegeUnregisterRequest(6)),
                    {0xC1, 0x05, 0xB2, 0x02, 1}},
        RequestCase{"CastleSiegeRegistrationStateRequest", VAAR_GAME(SendCastleSiegeRegistrationStateRequest()),
                    {0xC1, 0x04, 0xB2, 0x03}},
        RequestCase{"CastleSiegeMarkRegistration", VAAR_GAME(SendCastleSiegeMarkRegistration(40)),
                    {0xC1, 0x05, 0xB2, 0x04, 40}},
        RequestCase{"CastleSiegeDefenseBuyRequest", VAAR_GAME(SendCastleSiegeDefenseBuyRequest(277, 0x01020304)),
                    {0xC1, 0x0C, 0xB2, 0x05, 0x15, 0x01, 0, 0, 0x04, 0x03, 0x02, 0x01}},
        RequestCase{"CastleSiegeDefenseRepairRequest", VAAR_GAME(SendCastleSiegeDefenseRepairRequest(283, 0)),
                    {0xC1, 0x0C, 0xB2, 0x06, 0x1B, 0x01, 0, 0, 0, 0, 0, 0}},
        RequestCase{"CastleSiegeDefenseUpgradeRequest",
                    VAAR_GAME(SendCastleSiegeDefenseUpgradeRequest(277, 2, 3, 0xFFFFFFFF)),
                    {0xC1, 0x14, 0xB2, 0x07, 0x15, 0x01, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        RequestCase{"CastleSiegeTaxInfoRequest", VAAR_GAME(SendCastleSiegeTaxInfoRequest()),
                    {0xC1, 0x04, 0xB2, 0x08}},
        RequestCase{"CastleSiegeTaxChangeRequest_BigEndianFee",
                    VAAR_GAME(SendCastleSiegeTaxChangeRequest(CastleSiegeTaxType::HuntingZoneFee, 5000)),
                    {0xC1, 0x09, 0xB2, 0x09, 0x03, 0x00, 0x00, 0x13, 0x88}},
        RequestCase{"CastleSiegeTaxChangeRequest_LargestRate",
                    VAAR_GAME(SendCastleSiegeTaxChangeRequest(CastleSiegeTaxType::FirstRate, 0x80000001)),
                    {0xC1, 0x09, 0xB2, 0x09, 0x01, 0x80, 0x00, 0x00, 0x01}},
        RequestCase{"CastleSiegeTaxMoneyWithdraw", VAAR_GAME(SendCastleSiegeTaxMoneyWithdraw(1000000)),
                    {0xC1, 0x08, 0xB2, 0x10, 0x00, 0x0F, 0x42, 0x40}},
        RequestCase{"ToggleCastleGateRequest", VAAR_GAME(SendToggleCastleGateRequest(2, 0x0102)),
                    {0xC1, 0x07, 0xB2, 0x12, 1, 0x01, 0x02}},
        RequestCase{"CastleGuildCommand", VAAR_GAME(SendCastleGuildCommand(1, 2, 3, CastleSiegeGuildCommandType{4})),
                    {0xC1, 0x08, 0xB2, 0x1D, 1, 2, 3, 4}},
        RequestCase{"CastleSiegeHuntingZoneEntranceSetting", VAAR_GAME(SendCastleSiegeHuntingZoneEntranceSetting(0)),
                    {0xC1, 0x05, 0xB2, 0x1F, 0}},
        RequestCase{"CastleSiegeGateListRequest", VAAR_GAME(SendCastleSiegeGateListRequest()),
                    {0xC1, 0x04, 0xB3, 0x01}},
        RequestCase{"CastleSiegeStatueListRequest", VAAR_GAME(SendCastleSiegeStatueListRequest()),
                    {0xC1, 0x04, 0xB3, 0x02}},
        RequestCase{"CastleSiegeRegisteredGuildsListRequest", VAAR_GAME(SendCastleSiegeRegisteredGuildsListRequest()),
                    {0xC1, 0x03, 0xB4}},
        RequestCase{"CastleOwnerListRequest", VAAR_GAME(SendCastleOwnerListRequest()), {0xC1, 0x03, 0xB5}},
        RequestCase{"FireCatapultRequest", VAAR_GAME(SendFireCatapultRequest(0x0A0B, 4)),
                    {0xC1, 0x07, 0xB7, 0x01, 0x0A, 0x0B, 4}},
        RequestCase{"WeaponExplosionRequest", VAAR_GAME(SendWeaponExplosionRequest(0x0A0B)),
                    {0xC1, 0x06, 0xB7, 0x04, 0x0A, 0x0B}},
        RequestCase{"GuildLogoOfCastleOwnerRequest", VAAR_GAME(SendGuildLogoOfCastleOwnerRequest()),
                    {0xC1, 0x04, 0xB9, 0x02}},
        RequestCase{"CastleSiegeHuntingZoneEnterRequest", VAAR_GAME(SendCastleSiegeHuntingZoneEnterRequest(300000)),
                    {0xC1, 0x08, 0xB9, 0x05, 0xE0, 0x93, 0x04, 0x00}}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    WorldEvents, RequestFrameTest,
    ::testing::Values(
        RequestCase{"DizovezInfoRequest", VAAR_GAME(SendDizovezInfoRequest()), {0xC1, 0x04, 0xBD, 0x00}},
        RequestCase{"DizovezContractRequest", VAAR_GAME(SendDizovezContractRequest(0x0102)),
                    {0xC1, 0x06, 0xBD, 0x03, 0x01, 0x02}},
        RequestCase{"DizovezChaosRateBenefitRequest", VAAR_GAME(SendDizovezChaosRateBenefitRequest()),
                    {0xC1, 0x04, 0xBD, 0x09}},
        RequestCase{"RequestD000", VAAR_GAME(SendRequestD000()), {0xC1, 0x04, 0xD0, 0x00}},
        RequestCase{"WhiteAngelItemRequest", VAAR_GAME(SendWhiteAngelItemRequest()), {0xC1, 0x04, 0xD0, 0x03}},
        RequestCase{"EnterOnWerewolfRequest", VAAR_GAME(SendEnterOnWerewolfRequest()), {0xC1, 0x04, 0xD0, 0x07}},
        RequestCase{"EnterOnGatekeeperRequest", VAAR_GAME(SendEnterOnGatekeeperRequest()), {0xC1, 0x04, 0xD0, 0x08}},
        RequestCase{"LeoHelperItemRequest", VAAR_GAME(SendLeoHelperItemRequest()), {0xC1, 0x04, 0xD0, 0x09}},
        RequestCase{"MoveToRizavuBySnowmanRequest", VAAR_GAME(SendMoveToRizavuBySnowmanRequest()),
                    {0xC1, 0x04, 0xD0, 0x0A}},
        RequestCase{"SantaClausItemRequest", VAAR_GAME(SendSantaClausItemRequest()), {0xC1, 0x04, 0xD0, 0x10}},
        RequestCase{"RevuzuzInfoRequest", VAAR_GAME(SendRevuzuzInfoRequest()), {0xC1, 0x04, 0xD1, 0x00}},
        RequestCase{"RevuzuzEnterRequest", VAAR_GAME(SendRevuzuzEnterRequest()), {0xC1, 0x04, 0xD1, 0x01}},
        RequestCase{"RivazivStateInfoRequest", VAAR_GAME(SendRivazivStateInfoRequest()), {0xC1, 0x04, 0xD1, 0x10}},
        RequestCase{"ServerImmigrationRequest_EmptyText", VAAR_GAME(SendServerImmigrationRequest(u"")),
                    {0xC3, 0x04, 0x99, 0x00}},
        RequestCase{"ServerImmigrationRequest", VAAR_GAME(SendServerImmigrationRequest(u"code")),
                    Concat({{0xC3, 0x08, 0x99}, Text("code"), {0}})},
        RequestCase{"ServerImmigrationRequest_LongestText", VAAR_GAME(SendServerImmigrationRequest(k251Units.c_str())),
                    Concat({{0xC3, 0xFF, 0x99}, Repeat('i', 251), {0}})},
        RequestCase{"LuckyNumberRequest_PartsCutToFourBytes",
                    VAAR_GAME(SendLuckyNumberRequest(u"ABCDEF", u"GH", u"IJKL")),
                    Concat({{0xC1, 0x12, 0x9D}, Text("ABCD"), {0}, Text("GH"), Zeros(3), Text("IJKL"), {0}})}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    MiniGamesCoinsAndChips, RequestFrameTest,
    ::testing::Values(
        RequestCase{"RaduzIvovudEnterRequest", VAAR_GAME(SendRaduzIvovudEnterRequest(3, 255)),
                    {0xC1, 0x05, 0x90, 3, 255}},
        RequestCase{"MiniGameOpeningStateRequest",
                    VAAR_GAME(SendMiniGameOpeningStateRequest(MiniGameType::VuzavUduroz, 7)),
                    {0xC1, 0x05, 0x91, 4, 7}},
        RequestCase{"EventChipRegistrationRequest", VAAR_GAME(SendEventChipRegistrationRequest(0, 30)),
                    {0xC1, 0x05, 0x95, 0, 30}},
        RequestCase{"VaartoNumberRequest", VAAR_GAME(SendVaartoNumberRequest()), {0xC1, 0x03, 0x96}},
        RequestCase{"EventChipExitDialog", VAAR_GAME(SendEventChipExitDialog()), {0xC1, 0x03, 0x97}},
        RequestCase{"EventChipExchangeRequest", VAAR_GAME(SendEventChipExchangeRequest(2)), {0xC1, 0x04, 0x98, 2}},
        RequestCase{"DederUvoverEnterRequest", VAAR_GAME(SendDederUvoverEnterRequest(1, 255)),
                    {0xC1, 0x05, 0x9A, 1, 255}},
        RequestCase{"MiniGameEventCountRequest", VAAR_GAME(SendMiniGameEventCountRequest(MiniGameType{2})),
                    {0xC1, 0x04, 0x9F, 2}},
        RequestCase{"VuzavUdurozEnterRequest", VAAR_GAME(SendVuzavUdurozEnterRequest(6, 12)),
                    {0xC1, 0x06, 0xAF, 0x01, 6, 12}},
        RequestCase{"VuzavUdurozPositionSet", VAAR_GAME(SendVuzavUdurozPositionSet(100, 200)),
                    {0xC1, 0x06, 0xAF, 0x02, 100, 200}},
        RequestCase{"DoveruduZavodeEnterRequest", VAAR_GAME(SendDoveruduZavodeEnterRequest(2, 255)),
                    {0xC1, 0x06, 0xBF, 0x00, 2, 255}},
        RequestCase{"DoveruduZavodeSkillRequest", VAAR_GAME(SendDoveruduZavodeSkillRequest(0x0102, 0x0304, 5)),
                    {0xC1, 0x09, 0xBF, 0x02, 0x01, 0x02, 0x03, 0x04, 5}},
        RequestCase{"DoveruduZavodeRewardRequest", VAAR_GAME(SendDoveruduZavodeRewardRequest()),
                    {0xC1, 0x04, 0xBF, 0x05}},
        RequestCase{"LuckyCoinCountRequest", VAAR_GAME(SendLuckyCoinCountRequest()), {0xC1, 0x04, 0xBF, 0x0B}},
        RequestCase{"LuckyCoinRegistrationRequest", VAAR_GAME(SendLuckyCoinRegistrationRequest()),
                    {0xC1, 0x04, 0xBF, 0x0C}},
        RequestCase{"LuckyCoinExchangeRequest", VAAR_GAME(SendLuckyCoinExchangeRequest(30)),
                    {0xC1, 0x08, 0xBF, 0x0D, 30, 0, 0, 0}},
        RequestCase{"ZivudezevizoEnterRequest", VAAR_GAME(SendZivudezevizoEnterRequest(255)),
                    {0xC1, 0x05, 0xBF, 0x0E, 255}},
        RequestCase{"EnterMarketPlaceRequest", VAAR_GAME(SendEnterMarketPlaceRequest()), {0xC1, 0x04, 0xBF, 0x17}},
        RequestCase{"EnterVizaroGuardianEvent", VAAR_GAME(SendEnterVizaroGuardianEvent(1)),
                    {0xC1, 0x05, 0xF7, 0x01, 1}}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    QuestsAndDude, RequestFrameTest,
    ::testing::Values(
        RequestCase{"LegacyQuestStateRequest", VAAR_GAME(SendLegacyQuestStateRequest()), {0xC1, 0x03, 0xA0}},
        RequestCase{"LegacyQuestStateSetRequest", VAAR_GAME(SendLegacyQuestStateSetRequest(5, LegacyQuestState{1})),
                    {0xC1, 0x05, 0xA2, 5, 1}},
        RequestCase{"QuestSelectRequest", VAAR_GAME(SendQuestSelectRequest(0x0102, 0x0304, 2)),
                    {0xC1, 0x09, 0xF6, 0x0A, 0x02, 0x01, 0x04, 0x03, 2}},
        RequestCase{"QuestProceedRequest", VAAR_GAME(SendQuestProceedRequest(0xFFFF, 0x8000, QuestProceedAction{1})),
                    {0xC1, 0x09, 0xF6, 0x0B, 0xFF, 0xFF, 0x00, 0x80, 1}},
        RequestCase{"QuestCompletionRequest", VAAR_GAME(SendQuestCompletionRequest(1, 2)),
                    {0xC1, 0x08, 0xF6, 0x0D, 1, 0, 2, 0}},
        RequestCase{"QuestCancelRequest", VAAR_GAME(SendQuestCancelRequest(1, 2)),
                    {0xC1, 0x08, 0xF6, 0x0F, 1, 0, 2, 0}},
        RequestCase{"QuestClientActionRequest", VAAR_GAME(SendQuestClientActionRequest(1, 2)),
                    {0xC1, 0x08, 0xF6, 0x10, 1, 0, 2, 0}},
        RequestCase{"ActiveQuestListRequest", VAAR_GAME(SendActiveQuestListRequest()), {0xC1, 0x04, 0xF6, 0x1A}},
        RequestCase{"QuestStateRequest", VAAR_GAME(SendQuestStateRequest(1, 2)),
                    {0xC1, 0x08, 0xF6, 0x1B, 1, 0, 2, 0}},
        RequestCase{"EventQuestStateListRequest", VAAR_GAME(SendEventQuestStateListRequest()),
                    {0xC1, 0x04, 0xF6, 0x21}},
        RequestCase{"AvailableQuestsRequest", VAAR_GAME(SendAvailableQuestsRequest()), {0xC1, 0x04, 0xF6, 0x30}},
        RequestCase{"NpcBuffRequest", VAAR_GAME(SendNpcBuffRequest()), {0xC1, 0x04, 0xF6, 0x31}},
        RequestCase{"DudeJoinRequest", VAAR_GAME(SendDudeJoinRequest(DudeType{2})), {0xC1, 0x05, 0xF8, 0x01, 2}},
        RequestCase{"DudeLeaveRequest", VAAR_GAME(SendDudeLeaveRequest()), {0xC1, 0x04, 0xF8, 0x03}},
        RequestCase{"DudeRewardRequest", VAAR_GAME(SendDudeRewardRequest(DudeType{1})), {0xC1, 0x05, 0xF8, 0x09, 1}},
        RequestCase{"DudeRankingRequest", VAAR_GAME(SendDudeRankingRequest()), {0xC1, 0x04, 0xF8, 0x0B}}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    TooLongForTheirFrame, RefusedRequestTest,
    ::testing::Values(RefusedCase{"ServerImmigrationRequestOf252Bytes",
                                  VAAR_GAME(SendServerImmigrationRequest(k252Units.c_str())),
                    "ServerImmigrationRequest not sent: its frame would be 256 bytes, longer than the 255 its length field holds"}),
    CaseName<RefusedCase>);

}  // namespace
}  // namespace vaar::test
