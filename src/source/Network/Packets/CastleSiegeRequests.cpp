// Castle siege requests of the game server: registration, defences, taxes,
// gates, catapults and the hunting zone.

#include "Network/Packets/Internal/RequestFrame.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"

using vaar::net::packets::RequestFrame;
using namespace vaar::net::packets::shorthand;

void PacketFunctions_ClientToServer::SendCastleSiegeUnregisterRequest(std::uint8_t giveUp) const
{
    RequestFrame(C1, 5, 0xB2, 0x02).Flag(4, giveUp).Send("CastleSiegeUnregisterRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendCastleSiegeMarkRegistration(std::uint8_t slot) const
{
    RequestFrame(C1, 5, 0xB2, 0x04).Byte(4, slot).Send("CastleSiegeMarkRegistration", m_handle);
}

void PacketFunctions_ClientToServer::SendCastleSiegeDefenseBuyRequest(std::uint32_t npcType,
                                                                      std::uint32_t npcIndex) const
{
    RequestFrame(C1, 12, 0xB2, 0x05).Le32(4, npcType).Le32(8, npcIndex).Send("CastleSiegeDefenseBuyRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendCastleSiegeDefenseRepairRequest(std::uint32_t npcType,
                                                                         std::uint32_t npcIndex) const
{
    RequestFrame(C1, 12, 0xB2, 0x06)
        .Le32(4, npcType)
        .Le32(8, npcIndex)
        .Send("CastleSiegeDefenseRepairRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendCastleSiegeDefenseUpgradeRequest(std::uint32_t npcType,
                                                                          std::uint32_t npcIndex, std::uint32_t kind,
                                                                          std::uint32_t value) const
{
    RequestFrame(C1, 20, 0xB2, 0x07)
        .Le32(4, npcType)
        .Le32(8, npcIndex)
        .Le32(12, kind)
        .Le32(16, value)
        .Send("CastleSiegeDefenseUpgradeRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendCastleSiegeTaxChangeRequest(CastleSiegeTaxType taxType,
                                                                     std::uint32_t value) const
{
    RequestFrame(C1, 9, 0xB2, 0x09)
        .Byte(4, ByteOf(taxType))
        .Be32(5, value)
        .Send("CastleSiegeTaxChangeRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendCastleSiegeTaxMoneyWithdraw(std::uint32_t amount) const
{
    RequestFrame(C1, 8, 0xB2, 0x10).Be32(4, amount).Send("CastleSiegeTaxMoneyWithdraw", m_handle);
}

void PacketFunctions_ClientToServer::SendToggleCastleGateRequest(std::uint8_t open, std::uint16_t gateNumber) const
{
    RequestFrame(C1, 7, 0xB2, 0x12).Flag(4, open).Be16(5, gateNumber).Send("ToggleCastleGateRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendCastleGuildCommand(std::uint8_t team, std::uint8_t x, std::uint8_t y,
                                                            CastleSiegeGuildCommandType command) const
{
    RequestFrame(C1, 8, 0xB2, 0x1D)
        .Byte(4, team)
        .Byte(5, x)
        .Byte(6, y)
        .Byte(7, ByteOf(command))
        .Send("CastleGuildCommand", m_handle);
}

void PacketFunctions_ClientToServer::SendCastleSiegeHuntingZoneEntranceSetting(std::uint8_t publicEntrance) const
{
    RequestFrame(C1, 5, 0xB2, 0x1F).Flag(4, publicEntrance).Send("CastleSiegeHuntingZoneEntranceSetting", m_handle);
}

void PacketFunctions_ClientToServer::SendFireCatapultRequest(std::uint16_t catapultNumber, std::uint8_t zone) const
{
    RequestFrame(C1, 7, 0xB7, 0x01).Be16(4, catapultNumber).Byte(6, zone).Send("FireCatapultRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendWeaponExplosionRequest(std::uint16_t catapultNumber) const
{
    RequestFrame(C1, 6, 0xB7, 0x04).Be16(4, catapultNumber).Send("WeaponExplosionRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendCastleSiegeHuntingZoneEnterRequest(std::uint32_t fee) const
{
    RequestFrame(C1, 8, 0xB9, 0x05).Le32(4, fee).Send("CastleSiegeHuntingZoneEnterRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendCastleSiegeStatusRequest() const
{
    SendBare("CastleSiegeStatusRequest", m_handle, C1, 4, 0xB2, 0x00);
}

void PacketFunctions_ClientToServer::SendCastleSiegeRegistrationRequest() const
{
    SendBare("CastleSiegeRegistrationRequest", m_handle, C1, 4, 0xB2, 0x01);
}

void PacketFunctions_ClientToServer::SendCastleSiegeRegistrationStateRequest() const
{
    SendBare("CastleSiegeRegistrationStateRequest", m_handle, C1, 4, 0xB2, 0x03);
}

void PacketFunctions_ClientToServer::SendCastleSiegeTaxInfoRequest() const
{
    SendBare("CastleSiegeTaxInfoRequest", m_handle, C1, 4, 0xB2, 0x08);
}

void PacketFunctions_ClientToServer::SendCastleSiegeGateListRequest() const
{
    SendBare("CastleSiegeGateListRequest", m_handle, C1, 4, 0xB3, 0x01);
}

void PacketFunctions_ClientToServer::SendCastleSiegeStatueListRequest() const
{
    SendBare("CastleSiegeStatueListRequest", m_handle, C1, 4, 0xB3, 0x02);
}

void PacketFunctions_ClientToServer::SendCastleSiegeRegisteredGuildsListRequest() const
{
    SendBare("CastleSiegeRegisteredGuildsListRequest", m_handle, C1, 3, 0xB4);
}

void PacketFunctions_ClientToServer::SendCastleOwnerListRequest() const
{
    SendBare("CastleOwnerListRequest", m_handle, C1, 3, 0xB5);
}

void PacketFunctions_ClientToServer::SendGuildLogoOfCastleOwnerRequest() const
{
    SendBare("GuildLogoOfCastleOwnerRequest", m_handle, C1, 4, 0xB9, 0x02);
}
