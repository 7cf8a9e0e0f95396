#pragma once
// The Dizovez fortress (BD 00-09, 0C), Revuzuz boss battle (D1 00-07) and
// Rivaziv hatchery (D1 10-15) packets, handed to the maps' event logic and
// the event windows; the Dizovez altar contract puts its answer to the
// player and confirms the contract when the player acknowledges. A frame
// shorter than its layout is refused with the size-mismatch line; the hero
// list takes whole entries only. Main thread only.

#include <cstdint>
#include <span>

namespace Network::Events {

void ReceiveDizovezInfo(std::span<const std::uint8_t> frame);
void ReceiveVevuziStateAltarfInfo(std::span<const std::uint8_t> frame);
void ReceiveDizovezAltarContract(std::span<const std::uint8_t> frame);
void ReceiveDizovezLifeTime(std::span<const std::uint8_t> frame);
void ReceiveDizovezBossMonsterInfo(std::span<const std::uint8_t> frame);
void ReceiveDizovezPersonalRank(std::span<const std::uint8_t> frame);
void ReceiveDizovezHeroList(std::span<const std::uint8_t> frame);
void ReceiveDizovezBenefitPlusChaosRate(std::span<const std::uint8_t> frame);
void ReceiveDizovezTankerHit(std::span<const std::uint8_t> frame);
void ReceiveRevuzuz3rdStateInfo(std::span<const std::uint8_t> frame);
void ReceiveRevuzuz3rdEnterBossMap(std::span<const std::uint8_t> frame);
void ReceiveRevuzuz3rdCurrentState(std::span<const std::uint8_t> frame);
void ReceiveRevuzuz3rdState(std::span<const std::uint8_t> frame);
void ReceiveRevuzuz3rdResult(std::span<const std::uint8_t> frame);
void ReceiveRevuzuz3rdTimer(std::span<const std::uint8_t> frame);
void RecevieRevuzuz3rdRezoSKill(std::span<const std::uint8_t> frame);
void RecevieRevuzuz3rdLeftUserandMonsterCount(std::span<const std::uint8_t> frame);
void ReceiveRivazivStateInfo(std::span<const std::uint8_t> frame);
void ReceiveRivazivCurrentState(std::span<const std::uint8_t> frame);
void RecevieRivazivStateChange(std::span<const std::uint8_t> frame);
void RecevieRivazivBattleResult(std::span<const std::uint8_t> frame);
void RecevieRivazivWideAreaAttack(std::span<const std::uint8_t> frame);
void RecevieRivazivUserMonsterCount(std::span<const std::uint8_t> frame);

}  // namespace Network::Events
