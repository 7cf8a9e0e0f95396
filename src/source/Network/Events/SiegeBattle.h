#pragma once
// The castle siege battle packets: the siege's start and its seal
// (B2 17, 18), the hero's side (B2 19), the gates and their switches
// (B2 11-13), the crown and its switches (B2 14-16, 20), the commander's map
// (B2 1D, B6, BB), catapults (B7 00-02), kills (B8 01), structures' build
// time (B9 01) and the castle owner's mark (B9 02). A frame shorter than
// its layout is refused with the size-mismatch line; lists take whole
// entries only. Main thread only.

#include <cstdint>
#include <span>

namespace Network::Events {

/// What the siege battle keeps that the character records do not carry:
/// the hero's kill count, the skill slot it gets back when the count falls
/// to 0 (255 none), and each slot's build-time counter.
struct SiegeBattleState {
    int killCount = 0;
    int rememberedSkillSlot = 255;
};

[[nodiscard]] SiegeBattleState& GetSiegeBattleState();
/// The build-time counter of table slot `slot` (the spare included).
[[nodiscard]] int BuildTimeOf(int slot);
/// Everything back to rest: for tests and a new session.
void ResetSiegeBattle();

void ReceiveGateState(std::span<const std::uint8_t> frame);
void ReceiveGateOperator(std::span<const std::uint8_t> frame);
void ReceiveGateCurrentState(std::span<const std::uint8_t> frame);
void ReceiveCrownSwitchState(std::span<const std::uint8_t> frame);
void ReceiveCrownRegist(std::span<const std::uint8_t> frame);
void ReceiveCrownState(std::span<const std::uint8_t> frame);
void ReceiveBattleCastleStart(std::span<const std::uint8_t> frame);
void ReceiveBattleCastleProcess(std::span<const std::uint8_t> frame);
void ReceiveBattleCastleRegiment(std::span<const std::uint8_t> frame);
void ReceiveGuildCommand(std::span<const std::uint8_t> frame);
void ReceiveBattleCasleSwitchInfo(std::span<const std::uint8_t> frame);
void ReceiveGuildMemberLocation(std::span<const std::uint8_t> frame);
void ReceiveCatapultState(std::span<const std::uint8_t> frame);
void ReceiveCatapultFire(std::span<const std::uint8_t> frame);
void ReceiveCatapultFireToMe(std::span<const std::uint8_t> frame);
void ReceiveKillCount(std::span<const std::uint8_t> frame);
void ReceiveBuildTime(std::span<const std::uint8_t> frame);
void ReceiveCastleGuildMark(std::span<const std::uint8_t> frame);
void ReceiveGuildNpcLocation(std::span<const std::uint8_t> frame);

}  // namespace Network::Events
