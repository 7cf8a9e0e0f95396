// Movement, combat, character, pet and hunting-helper requests of the game
// server.

#include <optional>

#include "Network/Packets/Internal/RequestFrame.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"

using vaar::net::packets::RequestFrame;
using vaar::net::packets::Utf16ToUtf8;
using namespace vaar::net::packets::shorthand;

namespace {

void SendWalk(const char* name, std::int32_t handle, std::uint8_t code, std::uint8_t x, std::uint8_t y,
              std::uint8_t stepCount, std::uint8_t firstDirection, const std::uint8_t* path, std::size_t pathLength)
{
    const std::size_t pathBytes = path == nullptr ? 0 : pathLength;
    const std::optional<std::size_t> length =
        vaar::net::packets::VariableLength(name, 6, pathBytes, vaar::net::packets::kLargestC1Frame);
    if (!length)
        return;
    RequestFrame(C1, *length, code)
        .Byte(3, x)
        .Byte(4, y)
        .Byte(5, static_cast<std::uint8_t>((firstDirection << 4) | (stepCount & 0x0F)))
        .Binary(6, pathBytes, path, pathBytes)
        .Send(name, handle);
}

}  // namespace

void PacketFunctions_ClientToServer::SendWalkRequest(std::uint8_t x, std::uint8_t y, std::uint8_t stepCount,
                                                     std::uint8_t firstDirection, const std::uint8_t* path,
                                                     std::size_t pathLength) const
{
    SendWalk("WalkRequest", m_handle, 0xD4, x, y, stepCount, firstDirection, path, pathLength);
}

void PacketFunctions_ClientToServer::SendWalkRequest075(std::uint8_t x, std::uint8_t y, std::uint8_t stepCount,
                                                        std::uint8_t firstDirection, const std::uint8_t* path,
                                                        std::size_t pathLength) const
{
    SendWalk("WalkRequest075", m_handle, 0x10, x, y, stepCount, firstDirection, path, pathLength);
}

void PacketFunctions_ClientToServer::SendInstantMoveRequest(std::uint8_t x, std::uint8_t y) const
{
    RequestFrame(C1, 5, 0x15).Byte(3, x).Byte(4, y).Send("InstantMoveRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendAnimationRequest(std::uint8_t direction, std::uint8_t action) const
{
    RequestFrame(C1, 5, 0x18).Byte(3, direction).Byte(4, action).Send("AnimationRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendEnterGateRequest(std::uint16_t gate, std::uint8_t x, std::uint8_t y) const
{
    RequestFrame(C3, 8, 0x1C, 0x00).Le16(4, gate).Byte(6, x).Byte(7, y).Send("EnterGateRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendEnterGateRequest075(std::uint8_t gate, std::uint8_t x, std::uint8_t y) const
{
    RequestFrame(C3, 6, 0x1C).Byte(3, gate).Byte(4, x).Byte(5, y).Send("EnterGateRequest075", m_handle);
}

void PacketFunctions_ClientToServer::SendTeleportTarget(std::uint16_t memberNumber, std::uint8_t x,
                                                        std::uint8_t y) const
{
    RequestFrame(C3, 7, 0xB0).Le16(3, memberNumber).Byte(5, x).Byte(6, y).Send("TeleportTarget", m_handle);
}

void PacketFunctions_ClientToServer::SendWarpCommandRequest(std::uint32_t commandKey, std::uint16_t warpTarget) const
{
    RequestFrame(C1, 10, 0x8E, 0x02).Le32(4, commandKey).Le16(8, warpTarget).Send("WarpCommandRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendClientReadyAfterMapChange() const
{
    SendBare("ClientReadyAfterMapChange", m_handle, C1, 4, 0xF3, 0x12);
}

void PacketFunctions_ClientToServer::SendHitRequest(std::uint16_t target, std::uint8_t action,
                                                    std::uint8_t direction) const
{
    RequestFrame(C1, 7, 0x11).Be16(3, target).Byte(5, action).Byte(6, direction).Send("HitRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendTargetedSkill(std::uint16_t skill, std::uint16_t target) const
{
    RequestFrame(C3, 7, 0x19).Be16(3, skill).Be16(5, target).Send("TargetedSkill", m_handle);
}

void PacketFunctions_ClientToServer::SendTargetedSkill075(std::uint8_t skill, std::uint16_t target) const
{
    RequestFrame(C1, 6, 0x19).Byte(3, skill).Be16(4, target).Send("TargetedSkill075", m_handle);
}

void PacketFunctions_ClientToServer::SendTargetedSkill095(std::uint8_t skill, std::uint16_t target) const
{
    RequestFrame(C3, 6, 0x19).Byte(3, skill).Be16(4, target).Send("TargetedSkill095", m_handle);
}

void PacketFunctions_ClientToServer::SendMagicEffectCancelRequest(std::uint16_t skill, std::uint16_t target) const
{
    RequestFrame(C1, 7, 0x1B).Be16(3, skill).Be16(5, target).Send("MagicEffectCancelRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendAreaSkill(std::uint16_t skill, std::uint8_t x, std::uint8_t y,
                                                   std::uint8_t rotation, std::uint16_t target,
                                                   std::uint8_t counter) const
{
    RequestFrame(C3, 13, 0x1E)
        .Be16(3, skill)
        .Byte(5, x)
        .Byte(6, y)
        .Byte(7, rotation)
        .Be16(10, target)
        .Byte(12, counter)
        .Send("AreaSkill", m_handle);
}

void PacketFunctions_ClientToServer::SendAreaSkill075(std::uint8_t skill, std::uint8_t x, std::uint8_t y,
                                                      std::uint8_t rotation) const
{
    RequestFrame(C1, 7, 0x1E).Byte(3, skill).Byte(4, x).Byte(5, y).Byte(6, rotation).Send("AreaSkill075", m_handle);
}

void PacketFunctions_ClientToServer::SendAreaSkill095(std::uint8_t skill, std::uint8_t x, std::uint8_t y,
                                                      std::uint8_t rotation) const
{
    RequestFrame(C3, 7, 0x1E).Byte(3, skill).Byte(4, x).Byte(5, y).Byte(6, rotation).Send("AreaSkill095", m_handle);
}

void PacketFunctions_ClientToServer::SendRageAttackRequest(std::uint16_t skill, std::uint16_t target) const
{
    RequestFrame(C3, 8, 0x4A).Be16(3, skill).Be16(6, target).Send("RageAttackRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendRageAttackRangeRequest(std::uint16_t skill, std::uint16_t target) const
{
    RequestFrame(C1, 7, 0x4B).Be16(3, skill).Be16(5, target).Send("RageAttackRangeRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendCreateCharacter(const char16_t* name, CharacterClassNumber classNumber) const
{
    RequestFrame(C1, 15, 0xF3, 0x01)
        .Text(4, 10, Utf16ToUtf8(name))
        .Byte(14, static_cast<std::uint8_t>(ByteOf(classNumber) << 2))
        .Send("CreateCharacter", m_handle);
}

void PacketFunctions_ClientToServer::SendDeleteCharacter(const char16_t* name, const char16_t* confirmation) const
{
    RequestFrame(C1, 34, 0xF3, 0x02)
        .Text(4, 10, Utf16ToUtf8(name))
        .Text(14, 20, Utf16ToUtf8(confirmation))
        .Send("DeleteCharacter", m_handle);
}

void PacketFunctions_ClientToServer::SendSelectCharacter(const char16_t* name) const
{
    RequestFrame(C1, 14, 0xF3, 0x03).Text(4, 10, Utf16ToUtf8(name)).Send("SelectCharacter", m_handle);
}

void PacketFunctions_ClientToServer::SendFocusCharacter(const char16_t* name) const
{
    RequestFrame(C1, 14, 0xF3, 0x15).Text(4, 10, Utf16ToUtf8(name)).Send("FocusCharacter", m_handle);
}

void PacketFunctions_ClientToServer::SendCharacterRenameRequest(const char16_t* name, const char16_t* newName) const
{
    RequestFrame(C1, 24, 0xF3, 0x16)
        .Text(4, 10, Utf16ToUtf8(name))
        .Text(14, 10, Utf16ToUtf8(newName))
        .Send("CharacterRenameRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendIncreaseCharacterStatPoint(CharacterStatAttribute attribute) const
{
    RequestFrame(C1, 5, 0xF3, 0x06).Byte(4, ByteOf(attribute)).Send("IncreaseCharacterStatPoint", m_handle);
}

void PacketFunctions_ClientToServer::SendAddMasterSkillPoint(std::uint16_t skill, std::uint16_t /*unused*/) const
{
    RequestFrame(C1, 8, 0xF3, 0x52).Le16(4, skill).Send("AddMasterSkillPoint", m_handle);
}

void PacketFunctions_ClientToServer::SendResetCharacterPointRequest() const
{
    SendBare("ResetCharacterPointRequest", m_handle, C1, 4, 0xF2, 0x00);
}

void PacketFunctions_ClientToServer::SendSaveKeyConfiguration(const std::uint8_t* bytes, std::size_t count) const
{
    const std::size_t content = bytes == nullptr ? 0 : count;
    const std::optional<std::size_t> length = vaar::net::packets::VariableLength(
        "SaveKeyConfiguration", 4, content, vaar::net::packets::kLargestC1Frame);
    if (length)
        RequestFrame(C1, *length, 0xF3, 0x30).Binary(4, content, bytes, content).Send("SaveKeyConfiguration", m_handle);
}

void PacketFunctions_ClientToServer::SendPetCommandRequest(PetType pet, PetCommandMode mode, std::uint16_t target) const
{
    RequestFrame(C1, 7, 0xA7)
        .Byte(3, ByteOf(pet))
        .Byte(4, ByteOf(mode))
        .Be16(5, target)
        .Send("PetCommandRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendPetInfoRequest(PetType pet, StorageType storage, std::uint8_t slot) const
{
    RequestFrame(C1, 6, 0xA9)
        .Byte(3, ByteOf(pet))
        .Byte(4, ByteOf(storage))
        .Byte(5, slot)
        .Send("PetInfoRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendVaarHelperStatusChangeRequest(std::uint8_t stop) const
{
    RequestFrame(C1, 5, 0xBF, 0x51).Flag(4, stop).Send("VaarHelperStatusChangeRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendVaarHelperSaveDataRequest(const std::uint8_t* bytes, std::size_t count) const
{
    RequestFrame(C2, 261, 0xAE).Binary(4, 257, bytes, count).Send("VaarHelperSaveDataRequest", m_handle);
}
