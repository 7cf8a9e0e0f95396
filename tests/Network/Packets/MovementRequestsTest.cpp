// Movement, combat, character, pet and hunting-helper requests, byte for
// byte, and the variable-length ones that refuse content too long for
// their frame.

#include <vector>

#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Packets/RequestCases.h"

namespace vaar::test {
namespace {

const std::uint8_t kPath[] = {0x34, 0x56, 0x70};

Bytes Counting(std::size_t count)
{
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(i + 1);
    return bytes;
}

const Bytes kThirty = Counting(30);
const Bytes kThreeHundred = Counting(300);
const Bytes kLargestPath = Counting(249);

INSTANTIATE_TEST_SUITE_P(
    Movement, RequestFrameTest,
    ::testing::Values(
        RequestCase{"WalkRequest_ThreeCells", VAAR_GAME(SendWalkRequest(120, 45, 2, 2, kPath, 1)),
                    {0xC1, 0x07, 0xD4, 0x78, 0x2D, 0x22, 0x34}},
        RequestCase{"WalkRequest_FourteenCells", VAAR_GAME(SendWalkRequest(0, 255, 13, 7, kThirty.data(), 7)),
                    Concat({{0xC1, 0x0D, 0xD4, 0, 255, 0x7D}, {1, 2, 3, 4, 5, 6, 7}})},
        RequestCase{"WalkRequest_NullPath", VAAR_GAME(SendWalkRequest(1, 2, 0, 5, nullptr, 3)),
                    {0xC1, 0x06, 0xD4, 1, 2, 0x50}},
        RequestCase{"WalkRequest_LargestPath", VAAR_GAME(SendWalkRequest(1, 2, 3, 4, kLargestPath.data(), 249)),
                    Concat({{0xC1, 0xFF, 0xD4, 1, 2, 0x43}, kLargestPath})},
        RequestCase{"WalkRequest075", VAAR_GAME(SendWalkRequest075(10, 20, 1, 3, kPath, 2)),
                    {0xC1, 0x08, 0x10, 10, 20, 0x31, 0x34, 0x56}},
        RequestCase{"InstantMoveRequest", VAAR_GAME(SendInstantMoveRequest(33, 44)), {0xC1, 0x05, 0x15, 33, 44}},
        RequestCase{"AnimationRequest", VAAR_GAME(SendAnimationRequest(7, 130)), {0xC1, 0x05, 0x18, 7, 130}},
        RequestCase{"EnterGateRequest", VAAR_GAME(SendEnterGateRequest(0x0102, 5, 6)),
                    {0xC3, 0x08, 0x1C, 0x00, 0x02, 0x01, 5, 6}},
        RequestCase{"EnterGateRequest_TeleportSkill", VAAR_GAME(SendEnterGateRequest(0, 200, 201)),
                    {0xC3, 0x08, 0x1C, 0x00, 0, 0, 200, 201}},
        RequestCase{"EnterGateRequest075", VAAR_GAME(SendEnterGateRequest075(9, 5, 6)), {0xC3, 0x06, 0x1C, 9, 5, 6}},
        RequestCase{"TeleportTarget_LittleEndianMember", VAAR_GAME(SendTeleportTarget(0x0A0B, 7, 8)),
                    {0xC3, 0x07, 0xB0, 0x0B, 0x0A, 7, 8}},
        RequestCase{"WarpCommandRequest", VAAR_GAME(SendWarpCommandRequest(0xDEADBEEF, 0x0203)),
                    {0xC1, 0x0A, 0x8E, 0x02, 0xEF, 0xBE, 0xAD, 0xDE, 0x03, 0x02}},
        RequestCase{"ClientReadyAfterMapChange", VAAR_GAME(SendClientReadyAfterMapChange()),
                    {0xC1, 0x04, 0xF3, 0x12}}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    CombatAndSkills, RequestFrameTest,
    ::testing::Values(
        RequestCase{"HitRequest", VAAR_GAME(SendHitRequest(0x1234, 120, 3)), {0xC1, 0x07, 0x11, 0x12, 0x34, 120, 3}},
        RequestCase{"TargetedSkill", VAAR_GAME(SendTargetedSkill(0x0102, 0xFFFF)),
                    {0xC3, 0x07, 0x19, 0x01, 0x02, 0xFF, 0xFF}},
        RequestCase{"TargetedSkill075", VAAR_GAME(SendTargetedSkill075(9, 0x0A0B)),
                    {0xC1, 0x06, 0x19, 9, 0x0A, 0x0B}},
        RequestCase{"TargetedSkill095", VAAR_GAME(SendTargetedSkill095(255, 0x0001)),
                    {0xC3, 0x06, 0x19, 255, 0x00, 0x01}},
        RequestCase{"MagicEffectCancelRequest", VAAR_GAME(SendMagicEffectCancelRequest(0x0304, 0x0506)),
                    {0xC1, 0x07, 0x1B, 0x03, 0x04, 0x05, 0x06}},
        RequestCase{"AreaSkill", VAAR_GAME(SendAreaSkill(0x0102, 10, 20, 30, 0x0A0B, 40)),
                    {0xC3, 0x0D, 0x1E, 0x01, 0x02, 10, 20, 30, 0, 0, 0x0A, 0x0B, 40}},
        RequestCase{"AreaSkill075", VAAR_GAME(SendAreaSkill075(1, 2, 3, 4)), {0xC1, 0x07, 0x1E, 1, 2, 3, 4}},
        RequestCase{"AreaSkill095", VAAR_GAME(SendAreaSkill095(1, 2, 3, 4)), {0xC3, 0x07, 0x1E, 1, 2, 3, 4}},
        RequestCase{"RageAttackRequest", VAAR_GAME(SendRageAttackRequest(0x0102, 0x0304)),
                    {0xC3, 0x08, 0x4A, 0x01, 0x02, 0x00, 0x03, 0x04}},
        RequestCase{"RageAttackRangeRequest", VAAR_GAME(SendRageAttackRangeRequest(0x0102, 0x0304)),
                    {0xC1, 0x07, 0x4B, 0x01, 0x02, 0x03, 0x04}}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    Character, RequestFrameTest,
    ::testing::Values(
        RequestCase{"CreateCharacter_ClassSixteen", VAAR_GAME(SendCreateCharacter(u"Hero", CharacterClassNumber{16})),
                    Concat({{0xC1, 0x0F, 0xF3, 0x01}, Text("Hero"), Zeros(6), {64}})},
        RequestCase{"CreateCharacter_LargestClass", VAAR_GAME(SendCreateCharacter(u"H", CharacterClassNumber{63})),
                    Concat({{0xC1, 0x0F, 0xF3, 0x01}, Text("H"), Zeros(9), {0xFC}})},
        RequestCase{"DeleteCharacter", VAAR_GAME(SendDeleteCharacter(u"Hero", u"1234567")),
                    Concat({{0xC1, 0x22, 0xF3, 0x02}, Text("Hero"), Zeros(6), Text("1234567"), Zeros(13)})},
        RequestCase{"SelectCharacter_NameFillsItsField", VAAR_GAME(SendSelectCharacter(u"\u00C5ngstr\u00F6mXY")),
                    Concat({{0xC1, 0x0E, 0xF3, 0x03}, Text("\xC3\x85ngstr\xC3\xB6m")})},
        RequestCase{"FocusCharacter", VAAR_GAME(SendFocusCharacter(u"Hero")),
                    Concat({{0xC1, 0x0E, 0xF3, 0x15}, Text("Hero"), Zeros(6)})},
        RequestCase{"CharacterRenameRequest", VAAR_GAME(SendCharacterRenameRequest(u"Old", u"New")),
                    Concat({{0xC1, 0x18, 0xF3, 0x16}, Text("Old"), Zeros(7), Text("New"), Zeros(7)})},
        RequestCase{"IncreaseCharacterStatPoint",
                    VAAR_GAME(SendIncreaseCharacterStatPoint(CharacterStatAttribute::Command)),
                    {0xC1, 0x05, 0xF3, 0x06, 4}},
        RequestCase{"AddMasterSkillPoint_SecondValueNotSent", VAAR_GAME(SendAddMasterSkillPoint(0x0102, 0xFFFF)),
                    {0xC1, 0x08, 0xF3, 0x52, 0x02, 0x01, 0, 0}},
        RequestCase{"ResetCharacterPointRequest", VAAR_GAME(SendResetCharacterPointRequest()),
                    {0xC1, 0x04, 0xF2, 0x00}},
        RequestCase{"SaveKeyConfiguration", VAAR_GAME(SendSaveKeyConfiguration(kThirty.data(), 30)),
                    Concat({{0xC1, 34, 0xF3, 0x30}, kThirty})},
        RequestCase{"SaveKeyConfiguration_NullBytes", VAAR_GAME(SendSaveKeyConfiguration(nullptr, 30)),
                    {0xC1, 0x04, 0xF3, 0x30}}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    PetsAndHelper, RequestFrameTest,
    ::testing::Values(
        RequestCase{"PetCommandRequest_NoTarget",
                    VAAR_GAME(SendPetCommandRequest(PetType{1}, PetCommandMode{2}, kNoTargetObject)),
                    {0xC1, 0x07, 0xA7, 1, 2, 0xFF, 0xFF}},
        RequestCase{"PetCommandRequest", VAAR_GAME(SendPetCommandRequest(PetType{0}, PetCommandMode{1}, 0x0102)),
                    {0xC1, 0x07, 0xA7, 0, 1, 0x01, 0x02}},
        RequestCase{"PetInfoRequest", VAAR_GAME(SendPetInfoRequest(PetType{1}, StorageType::Inventory, 236)),
                    {0xC1, 0x06, 0xA9, 1, 0, 236}},
        RequestCase{"VaarHelperStatusChangeRequest_Stop", VAAR_GAME(SendVaarHelperStatusChangeRequest(9)),
                    {0xC1, 0x05, 0xBF, 0x51, 1}},
        RequestCase{"VaarHelperStatusChangeRequest_Start", VAAR_GAME(SendVaarHelperStatusChangeRequest(0)),
                    {0xC1, 0x05, 0xBF, 0x51, 0}},
        RequestCase{"VaarHelperSaveDataRequest", VAAR_GAME(SendVaarHelperSaveDataRequest(kThreeHundred.data(), 245)),
                    Concat({{0xC2, 0x01, 0x05, 0xAE}, Bytes(kThreeHundred.begin(), kThreeHundred.begin() + 245),
                            Zeros(12)})},
        RequestCase{"VaarHelperSaveDataRequest_ThreeHundredBytesGive257",
                    VAAR_GAME(SendVaarHelperSaveDataRequest(kThreeHundred.data(), 300)),
                    Concat({{0xC2, 0x01, 0x05, 0xAE}, Bytes(kThreeHundred.begin(), kThreeHundred.begin() + 257)})},
        RequestCase{"VaarHelperSaveDataRequest_NullBytes", VAAR_GAME(SendVaarHelperSaveDataRequest(nullptr, 300)),
                    Concat({{0xC2, 0x01, 0x05, 0xAE}, Zeros(257)})}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    TooLongForTheirFrame, RefusedRequestTest,
    ::testing::Values(
        RefusedCase{"WalkRequestOf250PathBytes", VAAR_GAME(SendWalkRequest(1, 2, 3, 4, kThreeHundred.data(), 250)),
                    "WalkRequest not sent: its frame would be 256 bytes, longer than the 255 its length field holds"},
        RefusedCase{"WalkRequest075Of300PathBytes",
                    VAAR_GAME(SendWalkRequest075(1, 2, 3, 4, kThreeHundred.data(), 300)),
                    "WalkRequest075 not sent: its frame would be 306 bytes, longer than the 255 its length field holds"},
        RefusedCase{"SaveKeyConfigurationOf252Bytes",
                    VAAR_GAME(SendSaveKeyConfiguration(kThreeHundred.data(), 252)),
                    "SaveKeyConfiguration not sent: its frame would be 256 bytes, longer than the 255 its length field holds"}),
    CaseName<RefusedCase>);

}  // namespace
}  // namespace vaar::test
