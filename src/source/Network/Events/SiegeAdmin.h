#pragma once
// The castle siege administration answers (B2 00-10, 1A, 1B, B3, B4, B5,
// B9 03, B9 05): castle status, registration and giving up, signs, defence
// NPCs, taxes and treasury, hunting ground, the declared and the taking-part
// guilds. They fill the castle record (g_SenatusInfo, g_SiegeRegistration,
// the tax rates) and the siege windows, and post failures as system lines.
// A frame shorter than its layout is refused with the size-mismatch line;
// lists take whole entries only. Main thread only.

#include <cstdint>
#include <span>

namespace Network::Events {

void ReceiveBCStatus(std::span<const std::uint8_t> frame);
void ReceiveBCReg(std::span<const std::uint8_t> frame);
void ReceiveBCGiveUp(std::span<const std::uint8_t> frame);
void ReceiveBCRegInfo(std::span<const std::uint8_t> frame);
void ReceiveBCRegMark(std::span<const std::uint8_t> frame);
void ReceiveBCNPCBuy(std::span<const std::uint8_t> frame);
void ReceiveBCNPCRepair(std::span<const std::uint8_t> frame);
void ReceiveBCNPCUpgrade(std::span<const std::uint8_t> frame);
void ReceiveBCGetTaxInfo(std::span<const std::uint8_t> frame);
void ReceiveBCChangeTaxRate(std::span<const std::uint8_t> frame);
void ReceiveBCWithdraw(std::span<const std::uint8_t> frame);
void ReceiveTaxInfo(std::span<const std::uint8_t> frame);
void ReceiveMapInfoResult(std::span<const std::uint8_t> frame);
void ReceiveBCNPCList(std::span<const std::uint8_t> frame);
void ReceiveBCDeclareGuildList(std::span<const std::uint8_t> frame);
void ReceiveBCGuildList(std::span<const std::uint8_t> frame);
void ReceiveCastleHuntZoneInfo(std::span<const std::uint8_t> frame);
void ReceiveCastleHuntZoneResult(std::span<const std::uint8_t> frame);

}  // namespace Network::Events
